// The program's resources, all German. Data only.
#include "res/Resources.h"

#include <QtGlobal>

#include "framework/core/AfxRes.h"
#include "framework/core/UserPrompts.h"
#include "res/Resource.h"

namespace {

const StringResource kStrings[] = {
    // The document template: window title, document name, name for File
    // New, file filter, extension, file type id and file type name.
    {IDR_MAINFRAME, "BBaum-Testprogramm\n\nB-Baum\nB-Baum-Dateien (*.MVK)\n.MVK\nMirvak.Document\nMirvak Document"},
    {AFX_IDS_APP_TITLE, "B-Baum"},
    {AFX_IDS_IDLEMESSAGE, "Bereit"},

    // The program's commands: the status-bar prompt, then the tool tip.
    {ID_INSERT_KEY, "Eingabe neuer Schlüssel in den B-Baum\nEinfügen"},
    {ID_DELETE_KEY, "Löschen von Schlüsseln aus dem B-Baum\nLöschen"},
    {ID_SHOW_LEVELORDER, "Anzeige aller Elemente des Baums in Levelorder-Reihenfolge (BFS)"},
    {ID_SHOW_INORDER, "Anzeige aller Elemente des Baums in Inorder-Reihenfolge (DFS)"},
    {ID_VIEW_TIDY_LAYOUT, "Ordnet die Seiten ohne Überschneidung an: die Blätter nebeneinander, jede Seite über ihren Kindern\nÜbersichtliche Anordnung"},
    {ID_VIEW_ZOOM_IN, "Vergrößert die Zeichnung\nVergrößern"},
    {ID_VIEW_ZOOM_OUT, "Verkleinert die Zeichnung\nVerkleinern"},
    {ID_VIEW_ZOOM_RESET, "Zeigt die Zeichnung in Originalgröße (100 %)\nOriginalgröße"},
    {ID_VIEW_ZOOM_FIT, "Passt den ganzen Baum in das Fenster ein\nGanzer Baum"},
    {ID_FILE_EXPORT_DRAWING, "Speichert die Zeichnung als PNG-, SVG- oder PDF-Datei\nExportieren"},
    {ID_VIEW_STEP_PANEL, "Blendet das Protokoll der Operationen und ihrer Schritte ein oder aus\nProtokoll"},
    {ID_SEARCH_KEY, "Sucht einen Schlüssel im B-Baum und zeigt den Suchweg\nSuchen"},
    {ID_RANDOM_FILL, "Fügt viele Schlüssel auf einmal ein, zufällig oder der Reihe nach\nZufällig füllen"},
    {ID_PLAY_STEPS, "Liest eine Schrittdatei und führt ihre Operationen auf dem B-Baum aus\nSchritte abspielen"},
    {ID_SAVE_STEPS, "Speichert die Operationen des Protokolls als Schrittdatei\nSchritte speichern"},
    {ID_VIEW_FOLLOW_STEPS, "Bringt die Seiten des gezeigten Schritts in Sicht, solange das Protokoll gezeigt wird\nSchritten folgen"},
    {ID_VIEW_ANIMATION, "Zeigt den Weg von vorher nach nachher als Bewegung\nAnimation"},
    {ID_HALF_PAGE, "Wählt die halbe Seitengröße n des B-Baums: Seiten mit n bis 2n Schlüsseln\nSeitengröße"},
    {ID_PRACTICE, "Stellt Aufgaben an einem B-Baum und fragt vor jedem Schritt, was jetzt passiert\nÜben"},
    {ID_MAKE_WORKSHEET, "Erstellt ein Übungsblatt mit Aufgaben und Lösungen als PDF-Datei\nÜbungsblatt"},
    {ID_EXPORT_STEPS, "Schreibt das Protokoll Schritt für Schritt als PDF-Folien, HTML- oder Markdown-Datei\nProtokoll exportieren"},

    // The framework's commands.
    {ID_FILE_NEW, "Erstellt ein neues Dokument\nNeu"},
    {ID_FILE_OPEN, "Öffnet ein vorhandenes Dokument\nÖffnen"},
    {ID_FILE_CLOSE, "Schließt das aktive Dokument\nSchließen"},
    {ID_FILE_SAVE, "Speichert das aktive Dokument\nSpeichern"},
    {ID_FILE_SAVE_AS, "Speichert das aktive Dokument unter einem neuen Namen\nSpeichern unter"},
    {ID_FILE_PAGE_SETUP, "Ändert die Seiteneinstellungen für den Druck\nSeite einrichten"},
    {ID_FILE_PRINT_SETUP, "Wählt den Drucker und seine Einstellungen\nDruckereinrichtung"},
    {ID_FILE_PRINT, "Druckt das aktive Dokument\nDrucken"},
    {ID_FILE_PRINT_PREVIEW, "Zeigt die Seite so, wie sie gedruckt wird\nSeitenansicht"},
    {ID_FILE_MRU_FILE1, "Öffnet dieses Dokument"},
    {ID_FILE_MRU_FILE1 + 1, "Öffnet dieses Dokument"},
    {ID_FILE_MRU_FILE1 + 2, "Öffnet dieses Dokument"},
    {ID_FILE_MRU_FILE1 + 3, "Öffnet dieses Dokument"},
    {ID_FILE_MRU_FILE1 + 4, "Öffnet dieses Dokument"},
    {ID_FILE_MRU_FILE1 + 5, "Öffnet dieses Dokument"},
    {ID_FILE_MRU_FILE1 + 6, "Öffnet dieses Dokument"},
    {ID_FILE_MRU_FILE1 + 7, "Öffnet dieses Dokument"},
    {ID_FILE_MRU_FILE1 + 8, "Öffnet dieses Dokument"},
    {ID_FILE_MRU_FILE1 + 9, "Öffnet dieses Dokument"},
    {ID_FILE_MRU_FILE1 + 10, "Öffnet dieses Dokument"},
    {ID_FILE_MRU_FILE1 + 11, "Öffnet dieses Dokument"},
    {ID_FILE_MRU_FILE1 + 12, "Öffnet dieses Dokument"},
    {ID_FILE_MRU_FILE1 + 13, "Öffnet dieses Dokument"},
    {ID_FILE_MRU_FILE1 + 14, "Öffnet dieses Dokument"},
    {ID_FILE_MRU_LAST, "Öffnet dieses Dokument"},
    {ID_EDIT_CLEAR, "Löscht die Markierung\nLöschen"},
    {ID_EDIT_CLEAR_ALL, "Löscht alles\nAlles löschen"},
    {ID_EDIT_COPY, "Kopiert die Markierung in die Zwischenablage\nKopieren"},
    {ID_EDIT_CUT, "Schneidet die Markierung aus und legt sie in die Zwischenablage\nAusschneiden"},
    {ID_EDIT_FIND, "Sucht den angegebenen Text\nSuchen"},
    {ID_EDIT_PASTE, "Fügt den Inhalt der Zwischenablage ein\nEinfügen"},
    {ID_EDIT_REPEAT, "Wiederholt die letzte Aktion\nWiederholen"},
    {ID_EDIT_REPLACE, "Ersetzt einen Text durch einen anderen\nErsetzen"},
    {ID_EDIT_SELECT_ALL, "Markiert das ganze Dokument\nAlles markieren"},
    {ID_EDIT_UNDO, "Macht die letzte Aktion rückgängig\nRückgängig"},
    {ID_EDIT_REDO, "Stellt die zuletzt rückgängig gemachte Aktion wieder her\nWiederherstellen"},
    {ID_WINDOW_SPLIT, "Teilt das aktive Fenster in Ausschnitte\nTeilen"},
    {ID_APP_ABOUT, "Zeigt Informationen über das Programm und seine Version\nInfo"},
    {ID_APP_EXIT, "Beendet das Programm und fragt, ob das Dokument gespeichert werden soll\nBeenden"},
    {ID_NEXT_PANE, "Wechselt zum nächsten Fensterausschnitt\nNächster Ausschnitt"},
    {ID_PREV_PANE, "Wechselt zum vorigen Fensterausschnitt\nVoriger Ausschnitt"},
    {ID_VIEW_TOOLBAR, "Blendet die Symbolleiste ein oder aus\nSymbolleiste ein/aus"},
    {ID_VIEW_STATUS_BAR, "Blendet die Statusleiste ein oder aus\nStatusleiste ein/aus"},

    // The window's system commands and the print preview.
    {AFX_IDS_SCSIZE, "Ändert die Größe des Fensters"},
    {AFX_IDS_SCMOVE, "Verschiebt das Fenster"},
    {AFX_IDS_SCMINIMIZE, "Verkleinert das Fenster zu einem Symbol"},
    {AFX_IDS_SCMAXIMIZE, "Vergrößert das Fenster auf die volle Bildschirmgröße"},
    {AFX_IDS_SCNEXTWINDOW, "Wechselt zum nächsten Dokumentfenster"},
    {AFX_IDS_SCPREVWINDOW, "Wechselt zum vorigen Dokumentfenster"},
    {AFX_IDS_SCCLOSE, "Schließt das Fenster und fragt, ob das Dokument gespeichert werden soll"},
    {AFX_IDS_SCRESTORE, "Stellt die normale Größe des Fensters wieder her"},
    {AFX_IDS_SCTASKLIST, "Zeigt die Liste der laufenden Programme"},
    {AFX_IDS_PREVIEW_CLOSE, "Schließt die Seitenansicht\nSeitenansicht schließen"},

    // The status bar's indicators.
    {ID_INDICATOR_EXT, "ER"},
    {ID_INDICATOR_CAPS, "UF"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "RF"},
    {ID_INDICATOR_OVR, "ÜB"},
    {ID_INDICATOR_REC, "MA"},
};

const MenuItemResource kMainMenu[] = {
    {MenuKind::popup, "&Datei"},
    {MenuKind::item, "&Neu\tStrg+N", ID_FILE_NEW},
    {MenuKind::item, "Ö&ffnen...\tStrg+O", ID_FILE_OPEN},
    {MenuKind::item, "S&peichern\tStrg+S", ID_FILE_SAVE},
    {MenuKind::item, "Speichern &unter...", ID_FILE_SAVE_AS},
    {MenuKind::separator},
    {MenuKind::item, "&Drucken...\tStrg+P", ID_FILE_PRINT},
    {MenuKind::item, "Sei&tenansicht", ID_FILE_PRINT_PREVIEW},
    {MenuKind::item, "Drucker&einrichtung...", ID_FILE_PRINT_SETUP},
    {MenuKind::separator},
    {MenuKind::item, "Letzte Datei", ID_FILE_MRU_FILE1, MF_GRAYED},
    {MenuKind::separator},
    {MenuKind::item, "&Beenden", ID_APP_EXIT},
    {MenuKind::end},
    {MenuKind::popup, "&Ansicht"},
    {MenuKind::item, "&Symbolleiste", ID_VIEW_TOOLBAR},
    {MenuKind::item, "S&tatusleiste", ID_VIEW_STATUS_BAR},
    {MenuKind::end},
    {MenuKind::popup, "Ak&tionen"},
    {MenuKind::item, "&Einfügen...\tF3", ID_INSERT_KEY},
    {MenuKind::item, "&Löschen...\tF4", ID_DELETE_KEY},
    {MenuKind::item, "Anzeige mit &BFS (Levelorder)...", ID_SHOW_LEVELORDER},
    {MenuKind::item, "Anzeige mit &DFS (Inorder)...", ID_SHOW_INORDER},
    {MenuKind::end},
    {MenuKind::popup, "E&xtras"},
    {MenuKind::item, "&Protokoll\tF9", ID_VIEW_STEP_PANEL},
    {MenuKind::item, "Schritten &folgen", ID_VIEW_FOLLOW_STEPS},
    {MenuKind::item, "A&nimation", ID_VIEW_ANIMATION},
    {MenuKind::item, "&Suchen...\tF5", ID_SEARCH_KEY},
    {MenuKind::item, "&Zufällig füllen...", ID_RANDOM_FILL},
    {MenuKind::item, "Schritte abspie&len...", ID_PLAY_STEPS},
    {MenuKind::item, "Schritte spei&chern unter...", ID_SAVE_STEPS},
    {MenuKind::item, "Se&itengröße...", ID_HALF_PAGE},
    {MenuKind::separator},
    {MenuKind::item, "Ü&ben...", ID_PRACTICE},
    {MenuKind::item, "Übungsblatt e&rstellen...", ID_MAKE_WORKSHEET},
    {MenuKind::item, "Protokoll expor&tieren...", ID_EXPORT_STEPS},
    {MenuKind::separator},
    {MenuKind::item, "Übersichtliche &Anordnung", ID_VIEW_TIDY_LAYOUT},
    {MenuKind::item, "Ver&größern\tStrg++", ID_VIEW_ZOOM_IN},
    {MenuKind::item, "Ver&kleinern\tStrg+-", ID_VIEW_ZOOM_OUT},
    {MenuKind::item, "&Originalgröße\tStrg+0", ID_VIEW_ZOOM_RESET},
    {MenuKind::item, "Ganzer Bau&m", ID_VIEW_ZOOM_FIT},
    {MenuKind::item, "&Exportieren...", ID_FILE_EXPORT_DRAWING},
    {MenuKind::end},
    {MenuKind::popup, "&?"},
    {MenuKind::item, "Inf&o über Mirvak...", ID_APP_ABOUT},
    {MenuKind::end},
};

const MenuResource kMenus[] = {{IDR_MAINFRAME, kMainMenu}};

const AcceleratorResource kKeys[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
    {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
    {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
    {FVIRTKEY, VK_F3, ID_INSERT_KEY},
    {FVIRTKEY, VK_F4, ID_DELETE_KEY},
    {FVIRTKEY, VK_F9, ID_VIEW_STEP_PANEL},
    {FVIRTKEY, VK_F5, ID_SEARCH_KEY},
    {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
    {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},
    {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},
    {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},
    {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},
    {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},
    {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
    {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
    {FVIRTKEY, VK_F6, ID_NEXT_PANE},
    {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},
    // The zoom: characters, wherever the keyboard has them.
    {FCONTROL, '+', ID_VIEW_ZOOM_IN},
    {FCONTROL, '=', ID_VIEW_ZOOM_IN},
    {FCONTROL, '-', ID_VIEW_ZOOM_OUT},
    {FVIRTKEY | FCONTROL, '0', ID_VIEW_ZOOM_RESET},
};

const AcceleratorTableResource kAccelerators[] = {{IDR_MAINFRAME, kKeys}};

const unsigned kToolBarButtons[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_INSERT_KEY,
    ID_DELETE_KEY, ID_SEPARATOR, ID_FILE_PRINT, ID_APP_ABOUT,
};

// The images drawn again at twice the size, and for a dark palette with a
// question mark that stays visible on it.
const ToolBarStrip kToolBarStrips[] = {
    {":/res/images/toolbar@2x.xpm", 2, false},
    {":/res/images/toolbar-dark.xpm", 1, true},
    {":/res/images/toolbar-dark@2x.xpm", 2, true},
};

const ToolBarResource kToolBars[] = {
    {IDR_MAINFRAME, 16, 15, kToolBarButtons, ":/res/images/toolbar.xpm", kToolBarStrips}};

const DialogControlResource kAboutControls[] = {
    {ControlKind::icon, -1, "128", 11, 17, 18, 20},
    {ControlKind::text, -1, "Mirvak, Version 1.0", 40, 10, 119, 8, WS_GROUP},
    {ControlKind::text, -1, "Beispiel zum Mirvak-Template", 40, 25, 120, 8, WS_GROUP},
    {ControlKind::defPushButton, IDOK, "OK", 178, 7, 32, 14, WS_TABSTOP | WS_GROUP},
};

const DialogControlResource kKeyControls[] = {
    {ControlKind::text, -1, "Schlüsseltext:", 10, 10, 80, 8, WS_GROUP},
    {ControlKind::edit, IDC_KEY, "", 10, 20, 95, 14, WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL},
    {ControlKind::defPushButton, IDOK, "OK", 129, 7, 50, 14, WS_TABSTOP},
    {ControlKind::pushButton, IDCANCEL, "Cancel", 129, 24, 50, 14, WS_TABSTOP},
};

const DialogControlResource kContentsControls[] = {
    {ControlKind::text, -1, "Elemente im Baum geordnet nach", 15, 10, 105, 8, WS_GROUP},
    {ControlKind::listBox, IDC_CONTENTS_LIST, nullptr, 15, 25, 225, 130,
     WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
    {ControlKind::defPushButton, IDOK, "Schließen", 15, 165, 220, 14, WS_TABSTOP},
    {ControlKind::text, IDC_CONTENTS_ORDER, "Reihenfolge", 120, 10, 90, 8, WS_GROUP},
};

const DialogControlResource kRandomFillControls[] = {
    {ControlKind::text, IDC_FILL_COUNT_LABEL, "&Anzahl (1 bis 65536):", 7, 9, 80, 8},
    {ControlKind::edit, IDC_FILL_COUNT, "", 90, 7, 90, 14, WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL},
    {ControlKind::text, -1, "&Reihenfolge:", 7, 27, 80, 8},
    {ControlKind::comboBox, IDC_FILL_ORDER, "zufällig\naufsteigend\nabsteigend", 90, 25, 90, 48, WS_TABSTOP},
    {ControlKind::text, -1, "&Startwert (optional):", 7, 45, 80, 8},
    {ControlKind::edit, IDC_FILL_SEED, "", 90, 43, 90, 14, WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL},
    {ControlKind::defPushButton, IDOK, "OK", 76, 64, 50, 14, WS_TABSTOP},
    {ControlKind::pushButton, IDCANCEL, "Abbrechen", 130, 64, 50, 14, WS_TABSTOP},
};

const DialogControlResource kWorksheetControls[] = {
    {ControlKind::text, -1, "&Aufgaben (1 bis 50):", 7, 9, 100, 8},
    {ControlKind::edit, IDC_SHEET_TASKS, "", 110, 7, 70, 14, WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL},
    {ControlKind::text, -1, "&Schlüssel je Baum (1 bis 30):", 7, 27, 100, 8},
    {ControlKind::edit, IDC_SHEET_KEYS, "", 110, 25, 70, 14, WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL},
    {ControlKind::text, -1, "A&rt:", 7, 45, 100, 8},
    {ControlKind::comboBox, IDC_SHEET_KINDS, "Einfügen\nLöschen\ngemischt", 110, 43, 70, 48, WS_TABSTOP},
    {ControlKind::text, -1, "S&tartwert (optional):", 7, 63, 100, 8},
    {ControlKind::edit, IDC_SHEET_SEED, "", 110, 61, 70, 14, WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL},
    {ControlKind::defPushButton, IDOK, "OK", 76, 82, 50, 14, WS_TABSTOP},
    {ControlKind::pushButton, IDCANCEL, "Abbrechen", 130, 82, 50, 14, WS_TABSTOP},
};

const DialogControlResource kHalfPageControls[] = {
    {ControlKind::text, -1, "&Halbe Seitengröße n:", 7, 9, 80, 8},
    {ControlKind::comboBox, IDC_HALF_PAGE, "1\n2\n3\n4", 90, 7, 40, 48, WS_TABSTOP},
    {ControlKind::text, -1, "Seiten mit n bis 2n Schlüsseln; n = 1 ergibt einen 2-3-Baum", 7, 27, 200, 8},
    {ControlKind::text, IDC_HALF_PAGE_PAGES, "", 7, 39, 200, 8},
    {ControlKind::defPushButton, IDOK, "OK", 103, 56, 50, 14, WS_TABSTOP},
    {ControlKind::pushButton, IDCANCEL, "Abbrechen", 157, 56, 50, 14, WS_TABSTOP},
};

const DialogResource kDialogs[] = {
    {IDD_ABOUTBOX, "Info über Mirvak", 217, 55, "MS Sans Serif", 8, kAboutControls},
    {IDD_KEY, "Eingabe in B-Baum", 187, 61, "MS Sans Serif", 8, kKeyControls},
    {IDD_CONTENTS, "Inhalt des B-Baums", 257, 196, "MS Sans Serif", 8, kContentsControls},
    {IDD_RANDOM_FILL, "Zufällig füllen", 187, 85, "MS Sans Serif", 8, kRandomFillControls},
    {IDD_WORKSHEET, "Übungsblatt erstellen", 187, 103, "MS Sans Serif", 8, kWorksheetControls},
    {IDD_HALF_PAGE, "Seitengröße", 214, 77, "MS Sans Serif", 8, kHalfPageControls},
};

const IconResource kIcons[] = {
    {IDR_MAINFRAME, ":/res/images/mirvak.svg"},
    {IDR_MIRVAKTYPE, ":/res/images/document.svg"},
};

const AfxResources kResources = {kStrings, kMenus, kAccelerators, kToolBars, kDialogs, kIcons};

}  // namespace

const AfxResources& MirvakResources()
{
    // The images live in a Qt resource of this library, linked in only when
    // named.
    static const bool imagesLoaded = [] {
        Q_INIT_RESOURCE(res);
        return true;
    }();
    static_cast<void>(imagesLoaded);
    return kResources;
}
