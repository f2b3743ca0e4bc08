// The program's resources, their texts in German, marked for translation
// (framework/core/Translation.h: the framework translates them in the
// context "Resources" as it reads them). Data only.
#include "res/Resources.h"

#include <QtGlobal>

#include "framework/core/AfxRes.h"
#include "framework/core/Translation.h"
#include "framework/core/UserPrompts.h"
#include "res/Resource.h"

namespace {

// Pairs an identifier with its text; a line feed inside a text separates its fields, so their
// number and order carry meaning. The first entry splits into seven: "BBaum-Testprogramm", an
// empty document name, "B-Baum", the filter, ".MVK", the type id and the type name. Dropping the
// empty field's line feed would shift every later field by one, and a translation has to keep the
// line feeds too. Entries without a line feed, such as ID_SHOW_INORDER, have a prompt and no tool
// tip. The German text is also the key of its translation, so rewording it here means updating the
// translation.
const StringResource kStrings[] = {
    // The document template: window title, document name, name for File
    // New, file filter, extension, file type id and file type name.
    {IDR_MAINFRAME, AFX_TEXT("Resources", "BBaum-Testprogramm\n\nB-Baum\nB-Baum-Dateien (*.MVK)\n.MVK\nMirvak.Document\nMirvak Document")},
    {AFX_IDS_APP_TITLE, AFX_TEXT("Resources", "B-Baum")},
    {AFX_IDS_IDLEMESSAGE, AFX_TEXT("Resources", "Bereit")},

    // The program's commands: the status-bar prompt, then the tool tip.
    {ID_INSERT_KEY, AFX_TEXT("Resources", "Eingabe neuer Schlüssel in den B-Baum\nEinfügen")},
    {ID_DELETE_KEY, AFX_TEXT("Resources", "Löschen von Schlüsseln aus dem B-Baum\nLöschen")},
    {ID_SHOW_LEVELORDER, AFX_TEXT("Resources", "Anzeige aller Elemente des Baums in Levelorder-Reihenfolge (BFS)")},
    {ID_SHOW_INORDER, AFX_TEXT("Resources", "Anzeige aller Elemente des Baums in Inorder-Reihenfolge (DFS)")},
    {ID_VIEW_TIDY_LAYOUT, AFX_TEXT("Resources", "Ordnet die Seiten ohne Überschneidung an: die Blätter nebeneinander, jede Seite über ihren Kindern\nÜbersichtliche Anordnung")},
    {ID_VIEW_ZOOM_IN, AFX_TEXT("Resources", "Vergrößert die Zeichnung\nVergrößern")},
    {ID_VIEW_ZOOM_OUT, AFX_TEXT("Resources", "Verkleinert die Zeichnung\nVerkleinern")},
    {ID_VIEW_ZOOM_RESET, AFX_TEXT("Resources", "Zeigt die Zeichnung in Originalgröße (100 %)\nOriginalgröße")},
    {ID_VIEW_ZOOM_FIT, AFX_TEXT("Resources", "Passt den ganzen Baum in das Fenster ein\nGanzer Baum")},
    {ID_FILE_EXPORT_DRAWING, AFX_TEXT("Resources", "Speichert die Zeichnung als PNG-, SVG- oder PDF-Datei\nExportieren")},
    {ID_VIEW_STEP_PANEL, AFX_TEXT("Resources", "Blendet das Protokoll der Operationen und ihrer Schritte ein oder aus\nProtokoll")},
    {ID_SEARCH_KEY, AFX_TEXT("Resources", "Sucht einen Schlüssel im B-Baum und zeigt den Suchweg\nSuchen")},
    {ID_RANDOM_FILL, AFX_TEXT("Resources", "Fügt viele Schlüssel auf einmal ein, zufällig oder der Reihe nach\nZufällig füllen")},
    {ID_PLAY_STEPS, AFX_TEXT("Resources", "Liest eine Schrittdatei und führt ihre Operationen auf dem B-Baum aus\nSchritte abspielen")},
    {ID_SAVE_STEPS, AFX_TEXT("Resources", "Speichert die Operationen des Protokolls als Schrittdatei\nSchritte speichern")},
    {ID_VIEW_FOLLOW_STEPS, AFX_TEXT("Resources", "Bringt die Seiten des gezeigten Schritts in Sicht, solange das Protokoll gezeigt wird\nSchritten folgen")},
    {ID_VIEW_ANIMATION, AFX_TEXT("Resources", "Zeigt den Weg von vorher nach nachher als Bewegung\nAnimation")},
    {ID_HALF_PAGE, AFX_TEXT("Resources", "Wählt die halbe Seitengröße n des B-Baums: Seiten mit n bis 2n Schlüsseln\nSeitengröße")},
    {ID_PRACTICE, AFX_TEXT("Resources", "Stellt Aufgaben an einem B-Baum und fragt vor jedem Schritt, was jetzt passiert\nÜben")},
    {ID_MAKE_WORKSHEET, AFX_TEXT("Resources", "Erstellt ein Übungsblatt mit Aufgaben und Lösungen als PDF-Datei\nÜbungsblatt")},
    {ID_EXPORT_STEPS, AFX_TEXT("Resources", "Schreibt das Protokoll Schritt für Schritt als PDF-Folien, HTML- oder Markdown-Datei\nProtokoll exportieren")},
    {ID_LANGUAGE, AFX_TEXT("Resources", "Wählt die Sprache der Texte für den nächsten Start: Deutsch oder Englisch")},
    {ID_LANGUAGE_GERMAN, AFX_TEXT("Resources", "Zeigt die Texte vom nächsten Start an auf Deutsch\nDeutsch")},
    {ID_LANGUAGE_ENGLISH, AFX_TEXT("Resources", "Zeigt die Texte vom nächsten Start an auf Englisch\nEnglish")},
    {ID_FOLD_FROM_LEVEL, AFX_TEXT("Resources", "Klappt in der übersichtlichen Anordnung alle Teilbäume unter einer Ebene ein\nEinklappen ab Ebene")},
    {ID_UNFOLD_ALL, AFX_TEXT("Resources", "Klappt alle Teilbäume wieder aus\nAlles ausklappen")},
    {ID_AUTO_FOLD, AFX_TEXT("Resources", "Klappt einen Baum, der breiter ist als das Fenster, so ein, dass das Wichtige hineinpasst\nAutomatisch einklappen")},
    {ID_VIEW_OVERVIEW, AFX_TEXT("Resources", "Blendet die Übersicht über den ganzen Baum ein oder aus\nÜbersicht")},
    {ID_TREE_STATISTICS, AFX_TEXT("Resources", "Zeigt Schlüssel, Seiten, Höhe und Füllgrad des Baums, auch je Ebene\nBaum-Statistik")},

    // The framework's commands.
    {ID_FILE_NEW, AFX_TEXT("Resources", "Erstellt ein neues Dokument\nNeu")},
    {ID_FILE_OPEN, AFX_TEXT("Resources", "Öffnet ein vorhandenes Dokument\nÖffnen")},
    {ID_FILE_CLOSE, AFX_TEXT("Resources", "Schließt das aktive Dokument\nSchließen")},
    {ID_FILE_SAVE, AFX_TEXT("Resources", "Speichert das aktive Dokument\nSpeichern")},
    {ID_FILE_SAVE_AS, AFX_TEXT("Resources", "Speichert das aktive Dokument unter einem neuen Namen\nSpeichern unter")},
    {ID_FILE_PAGE_SETUP, AFX_TEXT("Resources", "Ändert die Seiteneinstellungen für den Druck\nSeite einrichten")},
    {ID_FILE_PRINT_SETUP, AFX_TEXT("Resources", "Wählt den Drucker und seine Einstellungen\nDruckereinrichtung")},
    {ID_FILE_PRINT, AFX_TEXT("Resources", "Druckt das aktive Dokument\nDrucken")},
    {ID_FILE_PRINT_PREVIEW, AFX_TEXT("Resources", "Zeigt die Seite so, wie sie gedruckt wird\nSeitenansicht")},
    {ID_FILE_MRU_FILE1, AFX_TEXT("Resources", "Öffnet dieses Dokument")},
    {ID_FILE_MRU_FILE1 + 1, AFX_TEXT("Resources", "Öffnet dieses Dokument")},
    {ID_FILE_MRU_FILE1 + 2, AFX_TEXT("Resources", "Öffnet dieses Dokument")},
    {ID_FILE_MRU_FILE1 + 3, AFX_TEXT("Resources", "Öffnet dieses Dokument")},
    {ID_FILE_MRU_FILE1 + 4, AFX_TEXT("Resources", "Öffnet dieses Dokument")},
    {ID_FILE_MRU_FILE1 + 5, AFX_TEXT("Resources", "Öffnet dieses Dokument")},
    {ID_FILE_MRU_FILE1 + 6, AFX_TEXT("Resources", "Öffnet dieses Dokument")},
    {ID_FILE_MRU_FILE1 + 7, AFX_TEXT("Resources", "Öffnet dieses Dokument")},
    {ID_FILE_MRU_FILE1 + 8, AFX_TEXT("Resources", "Öffnet dieses Dokument")},
    {ID_FILE_MRU_FILE1 + 9, AFX_TEXT("Resources", "Öffnet dieses Dokument")},
    {ID_FILE_MRU_FILE1 + 10, AFX_TEXT("Resources", "Öffnet dieses Dokument")},
    {ID_FILE_MRU_FILE1 + 11, AFX_TEXT("Resources", "Öffnet dieses Dokument")},
    {ID_FILE_MRU_FILE1 + 12, AFX_TEXT("Resources", "Öffnet dieses Dokument")},
    {ID_FILE_MRU_FILE1 + 13, AFX_TEXT("Resources", "Öffnet dieses Dokument")},
    {ID_FILE_MRU_FILE1 + 14, AFX_TEXT("Resources", "Öffnet dieses Dokument")},
    {ID_FILE_MRU_LAST, AFX_TEXT("Resources", "Öffnet dieses Dokument")},
    {ID_EDIT_CLEAR, AFX_TEXT("Resources", "Löscht die Markierung\nLöschen")},
    {ID_EDIT_CLEAR_ALL, AFX_TEXT("Resources", "Löscht alles\nAlles löschen")},
    {ID_EDIT_COPY, AFX_TEXT("Resources", "Kopiert die Markierung in die Zwischenablage\nKopieren")},
    {ID_EDIT_CUT, AFX_TEXT("Resources", "Schneidet die Markierung aus und legt sie in die Zwischenablage\nAusschneiden")},
    {ID_EDIT_FIND, AFX_TEXT("Resources", "Sucht den angegebenen Text\nSuchen")},
    {ID_EDIT_PASTE, AFX_TEXT("Resources", "Fügt den Inhalt der Zwischenablage ein\nEinfügen")},
    {ID_EDIT_REPEAT, AFX_TEXT("Resources", "Wiederholt die letzte Aktion\nWiederholen")},
    {ID_EDIT_REPLACE, AFX_TEXT("Resources", "Ersetzt einen Text durch einen anderen\nErsetzen")},
    {ID_EDIT_SELECT_ALL, AFX_TEXT("Resources", "Markiert das ganze Dokument\nAlles markieren")},
    {ID_EDIT_UNDO, AFX_TEXT("Resources", "Macht die letzte Aktion rückgängig\nRückgängig")},
    {ID_EDIT_REDO, AFX_TEXT("Resources", "Stellt die zuletzt rückgängig gemachte Aktion wieder her\nWiederherstellen")},
    {ID_WINDOW_SPLIT, AFX_TEXT("Resources", "Teilt das aktive Fenster in Ausschnitte\nTeilen")},
    {ID_APP_ABOUT, AFX_TEXT("Resources", "Zeigt Informationen über das Programm und seine Version\nInfo")},
    {ID_APP_EXIT, AFX_TEXT("Resources", "Beendet das Programm und fragt, ob das Dokument gespeichert werden soll\nBeenden")},
    {ID_NEXT_PANE, AFX_TEXT("Resources", "Wechselt zum nächsten Fensterausschnitt\nNächster Ausschnitt")},
    {ID_PREV_PANE, AFX_TEXT("Resources", "Wechselt zum vorigen Fensterausschnitt\nVoriger Ausschnitt")},
    {ID_VIEW_TOOLBAR, AFX_TEXT("Resources", "Blendet die Symbolleiste ein oder aus\nSymbolleiste ein/aus")},
    {ID_VIEW_STATUS_BAR, AFX_TEXT("Resources", "Blendet die Statusleiste ein oder aus\nStatusleiste ein/aus")},

    // The window's system commands and the print preview.
    {AFX_IDS_SCSIZE, AFX_TEXT("Resources", "Ändert die Größe des Fensters")},
    {AFX_IDS_SCMOVE, AFX_TEXT("Resources", "Verschiebt das Fenster")},
    {AFX_IDS_SCMINIMIZE, AFX_TEXT("Resources", "Verkleinert das Fenster zu einem Symbol")},
    {AFX_IDS_SCMAXIMIZE, AFX_TEXT("Resources", "Vergrößert das Fenster auf die volle Bildschirmgröße")},
    {AFX_IDS_SCNEXTWINDOW, AFX_TEXT("Resources", "Wechselt zum nächsten Dokumentfenster")},
    {AFX_IDS_SCPREVWINDOW, AFX_TEXT("Resources", "Wechselt zum vorigen Dokumentfenster")},
    {AFX_IDS_SCCLOSE, AFX_TEXT("Resources", "Schließt das Fenster und fragt, ob das Dokument gespeichert werden soll")},
    {AFX_IDS_SCRESTORE, AFX_TEXT("Resources", "Stellt die normale Größe des Fensters wieder her")},
    {AFX_IDS_SCTASKLIST, AFX_TEXT("Resources", "Zeigt die Liste der laufenden Programme")},
    {AFX_IDS_PREVIEW_CLOSE, AFX_TEXT("Resources", "Schließt die Seitenansicht\nSeitenansicht schließen")},

    // The status bar's indicators.
    {ID_INDICATOR_EXT, AFX_TEXT("Resources", "ER")},
    {ID_INDICATOR_CAPS, AFX_TEXT("Resources", "UF")},
    {ID_INDICATOR_NUM, AFX_TEXT("Resources", "NUM")},
    {ID_INDICATOR_SCRL, AFX_TEXT("Resources", "RF")},
    {ID_INDICATOR_OVR, AFX_TEXT("Resources", "ÜB")},
    {ID_INDICATOR_REC, AFX_TEXT("Resources", "MA")},
};

// A flat list whose nesting comes from its order: popup opens a level and end closes it. The
// language popup sits inside Extras, so the depth runs 1, 2, then back to 1 and 0 over the two end
// entries; without one of them the "?" menu would land inside Extras. The part after the tab is
// only a caption: the key itself is an entry of kKeys, and both have to change together. The
// letter after & selects the entry by keyboard; none occurs twice within one menu, and a few
// Extras entries have none. A popup needs no identifier, but the language one has it and so has a
// prompt in kStrings.
const MenuItemResource kMainMenu[] = {
    {MenuKind::popup, AFX_TEXT("Resources", "&Datei")},
    {MenuKind::item, AFX_TEXT("Resources", "&Neu\tStrg+N"), ID_FILE_NEW},
    {MenuKind::item, AFX_TEXT("Resources", "Ö&ffnen...\tStrg+O"), ID_FILE_OPEN},
    {MenuKind::item, AFX_TEXT("Resources", "S&peichern\tStrg+S"), ID_FILE_SAVE},
    {MenuKind::item, AFX_TEXT("Resources", "Speichern &unter..."), ID_FILE_SAVE_AS},
    {MenuKind::separator},
    {MenuKind::item, AFX_TEXT("Resources", "&Drucken...\tStrg+P"), ID_FILE_PRINT},
    {MenuKind::item, AFX_TEXT("Resources", "Sei&tenansicht"), ID_FILE_PRINT_PREVIEW},
    {MenuKind::item, AFX_TEXT("Resources", "Drucker&einrichtung..."), ID_FILE_PRINT_SETUP},
    {MenuKind::separator},
    {MenuKind::item, AFX_TEXT("Resources", "Letzte Datei"), ID_FILE_MRU_FILE1, MF_GRAYED},
    {MenuKind::separator},
    {MenuKind::item, AFX_TEXT("Resources", "&Beenden"), ID_APP_EXIT},
    {MenuKind::end},
    {MenuKind::popup, AFX_TEXT("Resources", "&Ansicht")},
    {MenuKind::item, AFX_TEXT("Resources", "&Symbolleiste"), ID_VIEW_TOOLBAR},
    {MenuKind::item, AFX_TEXT("Resources", "S&tatusleiste"), ID_VIEW_STATUS_BAR},
    {MenuKind::end},
    {MenuKind::popup, AFX_TEXT("Resources", "Ak&tionen")},
    {MenuKind::item, AFX_TEXT("Resources", "&Einfügen...\tF3"), ID_INSERT_KEY},
    {MenuKind::item, AFX_TEXT("Resources", "&Löschen...\tF4"), ID_DELETE_KEY},
    {MenuKind::item, AFX_TEXT("Resources", "Anzeige mit &BFS (Levelorder)..."), ID_SHOW_LEVELORDER},
    {MenuKind::item, AFX_TEXT("Resources", "Anzeige mit &DFS (Inorder)..."), ID_SHOW_INORDER},
    {MenuKind::end},
    {MenuKind::popup, AFX_TEXT("Resources", "E&xtras")},
    {MenuKind::item, AFX_TEXT("Resources", "&Protokoll\tF9"), ID_VIEW_STEP_PANEL},
    {MenuKind::item, AFX_TEXT("Resources", "Schritten &folgen"), ID_VIEW_FOLLOW_STEPS},
    {MenuKind::item, AFX_TEXT("Resources", "A&nimation"), ID_VIEW_ANIMATION},
    {MenuKind::item, AFX_TEXT("Resources", "&Suchen...\tF5"), ID_SEARCH_KEY},
    {MenuKind::item, AFX_TEXT("Resources", "&Zufällig füllen..."), ID_RANDOM_FILL},
    {MenuKind::item, AFX_TEXT("Resources", "Schritte abspie&len..."), ID_PLAY_STEPS},
    {MenuKind::item, AFX_TEXT("Resources", "Schritte spei&chern unter..."), ID_SAVE_STEPS},
    {MenuKind::item, AFX_TEXT("Resources", "Se&itengröße..."), ID_HALF_PAGE},
    {MenuKind::separator},
    {MenuKind::item, AFX_TEXT("Resources", "Ü&ben..."), ID_PRACTICE},
    {MenuKind::item, AFX_TEXT("Resources", "Übungsblatt e&rstellen..."), ID_MAKE_WORKSHEET},
    {MenuKind::item, AFX_TEXT("Resources", "Protokoll expor&tieren..."), ID_EXPORT_STEPS},
    {MenuKind::separator},
    {MenuKind::item, AFX_TEXT("Resources", "Übersichtliche &Anordnung"), ID_VIEW_TIDY_LAYOUT},
    {MenuKind::item, AFX_TEXT("Resources", "Ver&größern\tStrg++"), ID_VIEW_ZOOM_IN},
    {MenuKind::item, AFX_TEXT("Resources", "Ver&kleinern\tStrg+-"), ID_VIEW_ZOOM_OUT},
    {MenuKind::item, AFX_TEXT("Resources", "&Originalgröße\tStrg+0"), ID_VIEW_ZOOM_RESET},
    {MenuKind::item, AFX_TEXT("Resources", "Ganzer Bau&m"), ID_VIEW_ZOOM_FIT},
    {MenuKind::item, AFX_TEXT("Resources", "&Exportieren..."), ID_FILE_EXPORT_DRAWING},
    {MenuKind::separator},
    {MenuKind::item, AFX_TEXT("Resources", "Einklappen ab Ebene..."), ID_FOLD_FROM_LEVEL},
    {MenuKind::item, AFX_TEXT("Resources", "Alles a&usklappen"), ID_UNFOLD_ALL},
    {MenuKind::item, AFX_TEXT("Resources", "Automatisch einklappen"), ID_AUTO_FOLD},
    {MenuKind::item, AFX_TEXT("Resources", "&Übersicht"), ID_VIEW_OVERVIEW},
    {MenuKind::item, AFX_TEXT("Resources", "Baum-Statistik..."), ID_TREE_STATISTICS},
    {MenuKind::separator},
    {MenuKind::popup, AFX_TEXT("Resources", "Sprac&he / Language"), ID_LANGUAGE},
    {MenuKind::item, AFX_TEXT("Resources", "&Deutsch"), ID_LANGUAGE_GERMAN},
    {MenuKind::item, AFX_TEXT("Resources", "&English"), ID_LANGUAGE_ENGLISH},
    {MenuKind::end},
    {MenuKind::end},
    {MenuKind::popup, AFX_TEXT("Resources", "&?")},
    {MenuKind::item, AFX_TEXT("Resources", "Inf&o über Mirvak..."), ID_APP_ABOUT},
    {MenuKind::end},
};

// Ties the entries to the identifier 128, which also names the accelerators, the tool bar, an icon
// and the document string. The number may repeat because each kind of resource has its own table.
const MenuResource kMenus[] = {{IDR_MAINFRAME, kMainMenu}};

// With FVIRTKEY an entry names a key, without it the character typed. Letters must then be
// capitals, since a letter's virtual key code is its capital's character code: 'N' is 78, while
// 'n' would be 110, the code of the decimal key on the number pad. Several commands have two
// entries, such as Ctrl+C and Ctrl+Insert for copying. Zooming in takes both '+' and '=', because
// on some keyboards the plus is the shifted equals key. No combination of key and modifiers may
// stand for two commands.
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

// The same identifier as the menu whose captions name these keys, so the two belong to one window.
const AcceleratorTableResource kAccelerators[] = {{IDR_MAINFRAME, kKeys}};

// Seven commands in three groups, parted by two ID_SEPARATOR entries. No entry names its picture,
// so a change of the order or a new button has to be matched in the picture strips, in the plain
// one and in its three variants alike.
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

// One picture measures 16 by 15 pixels in the plain strip; in a strip of factor 2 it takes 32 by
// 30. The plain strip serves the light palette at normal size, and kToolBarStrips adds the other
// three combinations of size and palette. A new picture size has to be changed here and in the
// four image files together.
const ToolBarResource kToolBars[] = {
    {IDR_MAINFRAME, 16, 15, kToolBarButtons, ":/res/images/toolbar.xpm", kToolBarStrips}};

// A control gives its kind, identifier, text, left, top, width and height, then its styles. The
// identifier -1 marks controls that no code needs to find. The icon's text "128" is the number of
// IDR_MAINFRAME written out, so it has to follow if that constant changes. The button ends at 178
// + 32 = 210, which leaves a margin of 7 in the dialog's width of 217.
const DialogControlResource kAboutControls[] = {
    {ControlKind::icon, -1, "128", 11, 17, 18, 20},
    {ControlKind::text, -1, AFX_TEXT("Resources", "Mirvak, Version 1.0"), 40, 10, 119, 8, WS_GROUP},
    {ControlKind::text, -1, AFX_TEXT("Resources", "Beispiel zum Mirvak-Template"), 40, 25, 120, 8, WS_GROUP},
    {ControlKind::defPushButton, IDOK, AFX_TEXT("Resources", "OK"), 178, 7, 32, 14, WS_TABSTOP | WS_GROUP},
};

// ES_NUMBER keeps typing to digits, so no minus sign can be entered, but it sets no upper limit
// and allows an empty field: whoever reads IDC_KEY has to deal with both. ES_AUTOHSCROLL lets the
// text grow beyond the width of the field. The default button answers the Enter key, and IDCANCEL
// the Escape key.
const DialogControlResource kKeyControls[] = {
    {ControlKind::text, -1, AFX_TEXT("Resources", "Schlüsseltext:"), 10, 10, 80, 8, WS_GROUP},
    {ControlKind::edit, IDC_KEY, "", 10, 20, 95, 14, WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL},
    {ControlKind::defPushButton, IDOK, AFX_TEXT("Resources", "OK"), 129, 7, 50, 14, WS_TABSTOP},
    {ControlKind::pushButton, IDCANCEL, AFX_TEXT("Resources", "Cancel"), 129, 24, 50, 14, WS_TABSTOP},
};

// The first label and IDC_CONTENTS_ORDER read as one line: the label spans 15 to 15 + 105 = 120,
// where the second text begins, at the same height. A longer translation of the label has no room
// to grow. The second text has its own identifier so that code can put the actual order in place
// of the word given here. LBS_NOINTEGRALHEIGHT keeps the list exactly 130 high instead of
// shrinking it to whole rows.
const DialogControlResource kContentsControls[] = {
    {ControlKind::text, -1, AFX_TEXT("Resources", "Elemente im Baum geordnet nach"), 15, 10, 105, 8, WS_GROUP},
    {ControlKind::listBox, IDC_CONTENTS_LIST, nullptr, 15, 25, 225, 130,
     WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
    {ControlKind::defPushButton, IDOK, AFX_TEXT("Resources", "Schließen"), 15, 165, 220, 14, WS_TABSTOP},
    {ControlKind::text, IDC_CONTENTS_ORDER, AFX_TEXT("Resources", "Reihenfolge"), 120, 10, 90, 8, WS_GROUP},
};

// A label comes directly before its field because its & letter moves the focus to the next control
// that can take it. The line feeds part the choices of the combo box, whose positions are 0
// random, 1 ascending and 2 descending; reordering them changes what a selected position means.
// Its height of 48 includes the opened list, so it reaches down to 25 + 48 = 73, across the seed
// field and into the button row, without covering them while closed. The range from 1 to 65536 is
// merely label text here; the field itself does not enforce it.
const DialogControlResource kRandomFillControls[] = {
    {ControlKind::text, IDC_FILL_COUNT_LABEL, AFX_TEXT("Resources", "&Anzahl (1 bis 65536):"), 7, 9, 80, 8},
    {ControlKind::edit, IDC_FILL_COUNT, "", 90, 7, 90, 14, WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL},
    {ControlKind::text, -1, AFX_TEXT("Resources", "&Reihenfolge:"), 7, 27, 80, 8},
    {ControlKind::comboBox, IDC_FILL_ORDER, AFX_TEXT("Resources", "zufällig\naufsteigend\nabsteigend"), 90, 25, 90, 48, WS_TABSTOP},
    {ControlKind::text, -1, AFX_TEXT("Resources", "&Startwert (optional):"), 7, 45, 80, 8},
    {ControlKind::edit, IDC_FILL_SEED, "", 90, 43, 90, 14, WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL},
    {ControlKind::defPushButton, IDOK, AFX_TEXT("Resources", "OK"), 76, 64, 50, 14, WS_TABSTOP},
    {ControlKind::pushButton, IDCANCEL, AFX_TEXT("Resources", "Abbrechen"), 130, 64, 50, 14, WS_TABSTOP},
};

// Rows follow each other at a distance of 18, with the label 2 lower than its field so that their
// texts line up: fields at 7, 25, 43 and 61, labels at 9, 27, 45 and 63. Two labels begin with A
// and two with S, so the later ones take their second or third letter as the & letter: r and t.
// The limits 50 and 30 are stated in the labels only, and a change of the accepted range has to
// reach these texts and their translations.
const DialogControlResource kWorksheetControls[] = {
    {ControlKind::text, -1, AFX_TEXT("Resources", "&Aufgaben (1 bis 50):"), 7, 9, 100, 8},
    {ControlKind::edit, IDC_SHEET_TASKS, "", 110, 7, 70, 14, WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL},
    {ControlKind::text, -1, AFX_TEXT("Resources", "&Schlüssel je Baum (1 bis 30):"), 7, 27, 100, 8},
    {ControlKind::edit, IDC_SHEET_KEYS, "", 110, 25, 70, 14, WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL},
    {ControlKind::text, -1, AFX_TEXT("Resources", "A&rt:"), 7, 45, 100, 8},
    {ControlKind::comboBox, IDC_SHEET_KINDS, AFX_TEXT("Resources", "Einfügen\nLöschen\ngemischt"), 110, 43, 70, 48, WS_TABSTOP},
    {ControlKind::text, -1, AFX_TEXT("Resources", "S&tartwert (optional):"), 7, 63, 100, 8},
    {ControlKind::edit, IDC_SHEET_SEED, "", 110, 61, 70, 14, WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL},
    {ControlKind::defPushButton, IDOK, AFX_TEXT("Resources", "OK"), 76, 82, 50, 14, WS_TABSTOP},
    {ControlKind::pushButton, IDCANCEL, AFX_TEXT("Resources", "Abbrechen"), 130, 82, 50, 14, WS_TABSTOP},
};

// The choices are bare numbers and therefore not marked for translation. Position and value differ
// by one: position 0 is n = 1, position 3 is n = 4. With n = 2 a page holds 2 to 4 keys; with n =
// 1 it holds 1 or 2 keys and so has 2 or 3 children, hence the 2-3 tree of the label.
// IDC_HALF_PAGE_PAGES starts empty and has an identifier, so that code can fill it in.
const DialogControlResource kHalfPageControls[] = {
    {ControlKind::text, -1, AFX_TEXT("Resources", "&Halbe Seitengröße n:"), 7, 9, 80, 8},
    {ControlKind::comboBox, IDC_HALF_PAGE, "1\n2\n3\n4", 90, 7, 40, 48, WS_TABSTOP},
    {ControlKind::text, -1, AFX_TEXT("Resources", "Seiten mit n bis 2n Schlüsseln; n = 1 ergibt einen 2-3-Baum"), 7, 27, 200, 8},
    {ControlKind::text, IDC_HALF_PAGE_PAGES, "", 7, 39, 200, 8},
    {ControlKind::defPushButton, IDOK, AFX_TEXT("Resources", "OK"), 103, 56, 50, 14, WS_TABSTOP},
    {ControlKind::pushButton, IDCANCEL, AFX_TEXT("Resources", "Abbrechen"), 157, 56, 50, 14, WS_TABSTOP},
};

// In a text control the line feed breaks the line rather than parting fields or choices, and the
// height of 17 leaves room for two lines of 8. The label of the level has its own identifier, so
// its text can be replaced at run time; the one given here names no range.
const DialogControlResource kFoldLevelControls[] = {
    {ControlKind::text, IDC_FOLD_LEVEL_LABEL, AFX_TEXT("Resources", "&Ebene:"), 7, 9, 100, 8},
    {ControlKind::edit, IDC_FOLD_LEVEL, "", 110, 7, 40, 14, WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL},
    {ControlKind::text, -1, AFX_TEXT("Resources", "Die Ebenen bis dahin bleiben sichtbar,\ndie Seiten der letzten mit Marken."), 7, 27, 160, 17},
    {ControlKind::defPushButton, IDOK, AFX_TEXT("Resources", "OK"), 63, 48, 50, 14, WS_TABSTOP},
    {ControlKind::pushButton, IDCANCEL, AFX_TEXT("Resources", "Abbrechen"), 117, 48, 50, 14, WS_TABSTOP},
};

// A list for reading, with a single button to close it and nothing to cancel. Unlike the contents
// list it lacks LBS_NOTIFY, so it does not ask for messages about selections or double clicks. The
// list and the button are 243 wide, which is the dialog's 257 less a margin of 7 on both sides.
const DialogControlResource kTreeStatisticsControls[] = {
    {ControlKind::listBox, IDC_STATISTICS_LIST, nullptr, 7, 7, 243, 150,
     WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT},
    {ControlKind::defPushButton, IDOK, AFX_TEXT("Resources", "Schließen"), 7, 163, 243, 14, WS_TABSTOP},
};

// After the title come width and height, then the font and its size. Sizes and positions are
// dialog units, which derive from the font: four units across are an average character, eight down
// are its height. That is why a one-line text is 8 high, and why another font would rescale the
// whole dialog. Each IDD_ identifier of Resource.h has its row here; a new dialog needs the
// identifier, a list of controls and a row.
const DialogResource kDialogs[] = {
    {IDD_ABOUTBOX, AFX_TEXT("Resources", "Info über Mirvak"), 217, 55, "MS Sans Serif", 8, kAboutControls},
    {IDD_KEY, AFX_TEXT("Resources", "Eingabe in B-Baum"), 187, 61, "MS Sans Serif", 8, kKeyControls},
    {IDD_CONTENTS, AFX_TEXT("Resources", "Inhalt des B-Baums"), 257, 196, "MS Sans Serif", 8, kContentsControls},
    {IDD_RANDOM_FILL, AFX_TEXT("Resources", "Zufällig füllen"), 187, 85, "MS Sans Serif", 8, kRandomFillControls},
    {IDD_WORKSHEET, AFX_TEXT("Resources", "Übungsblatt erstellen"), 187, 103, "MS Sans Serif", 8, kWorksheetControls},
    {IDD_HALF_PAGE, AFX_TEXT("Resources", "Seitengröße"), 214, 77, "MS Sans Serif", 8, kHalfPageControls},
    {IDD_FOLD_LEVEL, AFX_TEXT("Resources", "Einklappen ab Ebene"), 174, 69, "MS Sans Serif", 8, kFoldLevelControls},
    {IDD_TREE_STATISTICS, AFX_TEXT("Resources", "Baum-Statistik"), 257, 184, "MS Sans Serif", 8, kTreeStatisticsControls},
};

// The paths begin with ":/", so they lead into the Qt resource that MirvakResources() registers,
// not to files on disk. The first icon is also the one the about box shows through its text "128".
const IconResource kIcons[] = {
    {IDR_MAINFRAME, ":/res/images/mirvak.svg"},
    {IDR_MIRVAKTYPE, ":/res/images/document.svg"},
};

// The tables are matched to the members by position, so their order has to follow the declaration
// of AfxResources. A new table takes effect only once it is listed here; a new row in an existing
// one needs no change.
const AfxResources kResources = {kStrings, kMenus, kAccelerators, kToolBars, kDialogs, kIcons};

}  // namespace

// Gives out the tables, which outside this file can be reached through this function alone. Run()
// calls it before the language is chosen and before a Qt application object exists, which works
// because the tables hold the German source texts and image paths, not translated texts or loaded
// pictures. The first call also registers the images; later calls skip that, since a static local
// is initialized once.
const AfxResources& MirvakResources()
{
    // The images live in a Qt resource of this library, linked in only when
    // named.
    static const bool imagesLoaded = [] {
        // The argument is the base name of the resource collection file, so renaming that file
        // means changing it here. The macro declares a function at the place of use and calls it,
        // and this reference makes the linker take the images out of a static library. Qt does not
        // allow the macro inside a namespace, so this function has to stay outside the unnamed one
        // above.
        Q_INIT_RESOURCE(res);
        // The value carries no information; it merely gives the static something to be initialized
        // with, so that the registration runs once.
        return true;
    }();
    // Nothing reads the flag, and the cast keeps the compiler from warning about an unused
    // variable.
    static_cast<void>(imagesLoaded);
    // The reference stays valid until the program ends, as the tables have static storage; the
    // caller neither copies nor frees them.
    return kResources;
}
