<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Leerer Schlüssel in %1: erlaubt sind ganze Zahlen von 0 bis 65535.</source>
        <translation>Empty key in %1: whole numbers from 0 to 65535 are allowed.</translation>
    </message>
    <message>
        <source>Ungültiger Schlüssel %1: erlaubt sind ganze Zahlen von 0 bis 65535.</source>
        <translation>Invalid key %1: whole numbers from 0 to 65535 are allowed.</translation>
    </message>
    <message>
        <source>Die Schrittdatei %1, %2</source>
        <translation>The steps file %1, %2</translation>
    </message>
    <message>
        <source>Die Schrittdatei %1 kann nicht geöffnet werden: %2</source>
        <translation>The steps file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Die Schrittdatei %1 kann nicht gelesen werden: %2</source>
        <translation>The steps file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Für die Option %1 fehlt der Wert.</source>
        <translation>The option %1 needs a value.</translation>
    </message>
    <message>
        <source>Unbekannte Sprache %1 für --lang: erlaubt sind de (Deutsch) und en (Englisch).</source>
        <translation>Unknown language %1 for --lang: de (German) and en (English) are allowed.</translation>
    </message>
    <message>
        <source>Die Option %1 nimmt keinen Wert.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <source>--find sucht einen Schlüssel, nicht %1.</source>
        <translation>--find searches for one key, not %1.</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat %1: erlaubt sind die Endungen .png, .svg und .pdf.</source>
        <translation>Unknown picture format %1: the extensions .png, .svg and .pdf are allowed.</translation>
    </message>
    <message>
        <source>Das Übungsblatt %1 wird ein PDF-Dokument: sein Name muss auf .pdf enden.</source>
        <translation>The worksheet %1 becomes a PDF document: its name has to end in .pdf.</translation>
    </message>
    <message>
        <source>Ungültige Anzahl %1 für %2: erlaubt ist eine ganze Zahl von 1 bis %3 (Aufgaben).</source>
        <translation>Invalid number %1 for %2: a whole number from 1 to %3 is allowed (tasks).</translation>
    </message>
    <message>
        <source>Ungültige Anzahl %1 für %2: erlaubt ist eine ganze Zahl von 1 bis %3 (Schlüssel je Ausgangsbaum).</source>
        <translation>Invalid number %1 for %2: a whole number from 1 to %3 is allowed (keys of each starting tree).</translation>
    </message>
    <message>
        <source>Ungültiger Startwert %1: erlaubt ist eine ganze Zahl von 0 bis 4294967295.</source>
        <translation>Invalid seed %1: a whole number from 0 to 4294967295 is allowed.</translation>
    </message>
    <message>
        <source>Unbekannte Art von Aufgaben %1: erlaubt sind insert, remove und mixed.</source>
        <translation>Unknown kind of tasks %1: insert, remove and mixed are allowed.</translation>
    </message>
    <message>
        <source>Unbekanntes Format des Protokolls %1: erlaubt sind die Endungen .pdf, .html und .md.</source>
        <translation>Unknown format of the step report %1: the extensions .pdf, .html and .md are allowed.</translation>
    </message>
    <message>
        <source>Unbekannte Anordnung %1: erlaubt sind fixed und tidy.</source>
        <translation>Unknown layout %1: fixed and tidy are allowed.</translation>
    </message>
    <message>
        <source>Ungültige Vergrößerung %1: erlaubt ist eine ganze Zahl von 10 bis 400 (Prozent).</source>
        <translation>Invalid zoom %1: a whole number from 10 to 400 (percent) is allowed.</translation>
    </message>
    <message>
        <source>Unbekannte Reihenfolge %1: erlaubt sind levelorder und inorder.</source>
        <translation>Unknown order %1: levelorder and inorder are allowed.</translation>
    </message>
    <message>
        <source>Unbekannte Option %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>%1 wirkt auf kein Übungsblatt: --tasks, --seed, --kinds und --keys gelten für jedes --worksheet nach ihnen, und danach folgt keines.</source>
        <translation>%1 acts on no worksheet: --tasks, --seed, --kinds and --keys apply to every --worksheet after them, and none follows.</translation>
    </message>
    <message>
        <source>%1 wirkt auf kein Protokoll: es gilt für jedes --export-steps nach ihm, und danach folgt keines.</source>
        <translation>%1 acts on no step report: it applies to every --export-steps after it, and none follows.</translation>
    </message>
    <message>
        <source>Nur eine Datei kann geöffnet werden, nicht auch %1.</source>
        <translation>Only one file can be opened, not %1 as well.</translation>
    </message>
    <message>
        <source>Keine Ausgabe gewählt: --save, --export, --list, --explain oder --find angeben.</source>
        <translation>No output chosen: give --save, --export, --list, --explain or --find.</translation>
    </message>
    <message>
        <source>Alle Optionen zeigt „mirvak --help“.</source>
        <translation>“mirvak --help” shows all options.</translation>
    </message>
    <message>
        <source>erwartet wird N oder N,SEED: N von 1 bis 65536 Schlüssel, SEED eine ganze Zahl von 0 bis 4294967295.</source>
        <translation>expected is N or N,SEED: N from 1 to 65536 keys, SEED a whole number from 0 to 4294967295.</translation>
    </message>
    <message>
        <source>%1 ist keine gültige Anzahl: %2</source>
        <translation>%1 is no valid count: %2</translation>
    </message>
    <message>
        <source>%1 enthält keinen gültigen Startwert: %2</source>
        <translation>%1 holds no valid seed: %2</translation>
    </message>
    <message>
        <source>erwartet wird asc,N oder desc,N mit N von 1 bis 65535.</source>
        <translation>expected is asc,N or desc,N with N from 1 to 65535.</translation>
    </message>
    <message>
        <source>%1 ist keine gültige Füllung: %2</source>
        <translation>%1 is no valid fill: %2</translation>
    </message>
    <message>
        <source>%1 nennt keine gültige Reihenfolge: %2</source>
        <translation>%1 names no valid order: %2</translation>
    </message>
    <message>
        <source>%1 nennt keine gültige Anzahl: %2</source>
        <translation>%1 names no valid count: %2</translation>
    </message>
    <message>
        <source>Die Ausgabe kann nicht geschrieben werden: %1</source>
        <translation>The output cannot be written: %1</translation>
    </message>
    <message>
        <source>Die Standardausgabe ist geschlossen oder nicht zum Schreiben geöffnet.</source>
        <translation>Standard output is closed or not open for writing.</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>gefunden auf Ebene %1</source>
        <translation>found on level %1</translation>
    </message>
    <message>
        <source>nicht vorhanden</source>
        <translation>not present</translation>
    </message>
    <message>
        <source>; --zoom %1 oder weniger angeben oder als SVG oder PDF exportieren.</source>
        <translation>; give --zoom %1 or less, or export as SVG or PDF.</translation>
    </message>
    <message>
        <source>; als SVG oder PDF exportieren.</source>
        <translation>; export as SVG or PDF.</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Schritte abgespielt: %1</source>
        <translation>Steps played: %1</translation>
    </message>
    <message>
        <source>Ungültige halbe Seitengröße %1 für --half-page: erlaubt ist eine ganze Zahl von 1 bis 4 (Seiten mit n bis 2n Schlüsseln).</source>
        <translation>Invalid half-page size %1 for --half-page: a whole number from 1 to 4 is allowed (pages of n to 2n keys).</translation>
    </message>
    <message>
        <source>%1 faltet nur die übersichtliche Anordnung: für %2 „--layout tidy“ davor angeben.</source>
        <translation>%1 folds only the tidy layout: give “--layout tidy” before %2.</translation>
    </message>
    <message>
        <source>Ungültige Ebene %1 für --fold: erlaubt ist eine ganze Zahl von 0 bis 99.</source>
        <translation>Invalid level %1 for --fold: a whole number from 0 to 99 is allowed.</translation>
    </message>
    <message>
        <source>--focus nimmt einen Schlüssel, nicht %1.</source>
        <translation>--focus takes one key, not %1.</translation>
    </message>
    <message>
        <source>Ungültige Größe %1 für --fit: erlaubt ist BREITExHÖHE in Bildpunkten, je eine ganze Zahl von 1 bis 16384, etwa 1600x1000.</source>
        <translation>Invalid size %1 for --fit: WIDTHxHEIGHT in pixels is allowed, each a whole number from 1 to 16384, such as 1600x1000.</translation>
    </message>
    <message>
        <source>%1 wirkt auf kein Bild: --layout, --zoom, --crop, --fit, --fold und --focus gelten für jedes --export nach ihnen, und danach folgt keines.</source>
        <translation>%1 acts on no picture: --layout, --zoom, --crop, --fit, --fold and --focus apply to every --export after them, and none follows.</translation>
    </message>
    <message>
        <source>; --zoom %1 oder weniger oder --fit BREITExHÖHE angeben oder als SVG oder PDF exportieren.</source>
        <translation>; give --zoom %1 or less, or --fit WIDTHxHEIGHT, or export as SVG or PDF.</translation>
    </message>
    <message>
        <source>; --fit BREITExHÖHE angeben oder als SVG oder PDF exportieren.</source>
        <translation>; give --fit WIDTHxHEIGHT, or export as SVG or PDF.</translation>
    </message>
</context>
<context>
    <name>ContentsDialog</name>
    <message>
        <source>BFS: Levelorder</source>
        <translation>BFS: level order</translation>
    </message>
    <message>
        <source>DFS: Inorder</source>
        <translation>DFS: in order</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Die Zeichnung konnte nicht erzeugt werden.</source>
        <translation>The drawing could not be made.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Erlaubt sind die Endungen .png, .svg und .pdf.</source>
        <translation>The extensions .png, .svg and .pdf are allowed.</translation>
    </message>
    <message>
        <source>; SVG oder PDF oder eine kleinere Auflösung wählen.</source>
        <translation>; choose SVG or PDF or a smaller resolution.</translation>
    </message>
    <message>
        <source>Die Zeichnung wäre mit %1 × %2 Bildpunkten zu groß für ein PNG-Bild</source>
        <translation>The drawing would be too large for a PNG image at %1 × %2 pixels</translation>
    </message>
    <message>
        <source>Die Zeichnung wäre mit %1 × %2 Punkt größer, als PDF-Programme eine Seite öffnen (höchstens %3 Punkt je Seite); in %4 ist sie auf %5 × %6 Punkt verkleinert.</source>
        <translation>At %1 × %2 points the drawing would be larger than PDF readers open a page (at most %3 points a side); in %4 it is scaled down to %5 × %6 points.</translation>
    </message>
    <message>
        <source>Für das Bild ist nicht genug Speicher frei.</source>
        <translation>There is not enough memory free for the picture.</translation>
    </message>
    <message>
        <source>B-Baum</source>
        <translation>B-tree</translation>
    </message>
</context>
<context>
    <name>FoldLevelDialog</name>
    <message>
        <source>Die Ebene muss eine ganze Zahl von 0 bis %1 sein.</source>
        <translation>The level has to be a whole number from 0 to %1.</translation>
    </message>
    <message>
        <source>&amp;Ebene (0 bis %1):</source>
        <translation>&amp;Level (0 to %1):</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Symbolleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Änderungen an %1 speichern?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gespeichert werden.</source>
        <translation>The file %1 cannot be saved.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geöffnet werden.</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Die vorhandene Datei bleibt unverändert.</source>
        <translation>The existing file stays as it was.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher, um den Vorgang auszuführen.</source>
        <translation>Not enough memory to carry out the operation.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>That is a folder, not a file.</translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt.</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>Die Datei würde größer, als das System erlaubt.</source>
        <translation>The file would grow larger than the system allows.</translation>
    </message>
    <message>
        <source>Die Datei oder ihr Ordner wurde nicht gefunden.</source>
        <translation>The file or its folder was not found.</translation>
    </message>
    <message>
        <source>Der Pfad ist ungültig.</source>
        <translation>The path is invalid.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>Der Zugriff wurde verweigert.</source>
        <translation>Access was denied.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz.</source>
        <translation>There is not enough space on the disk.</translation>
    </message>
    <message>
        <source>Beim Lesen oder Schreiben ist ein Ein-/Ausgabefehler aufgetreten.</source>
        <translation>An input/output error occurred while reading or writing.</translation>
    </message>
    <message>
        <source>Die Datei endet unerwartet.</source>
        <translation>The file ends unexpectedly.</translation>
    </message>
    <message>
        <source>Unerwarteter Fehler (%1).</source>
        <translation>Unexpected error (%1).</translation>
    </message>
    <message>
        <source>Unerwarteter Fehler.</source>
        <translation>Unexpected error.</translation>
    </message>
    <message>
        <source>Die Datei endet mitten in den Daten: Sie ist unvollständig oder keine Datei dieses Programms.</source>
        <translation>The file ends in the middle of its data: it is incomplete or no file of this program.</translation>
    </message>
    <message>
        <source>In ein Archiv zum Lesen kann nicht geschrieben werden.</source>
        <translation>An archive for reading cannot be written to.</translation>
    </message>
    <message>
        <source>Aus einem Archiv zum Schreiben kann nicht gelesen werden.</source>
        <translation>An archive for writing cannot be read from.</translation>
    </message>
    <message>
        <source>Die Daten der Datei sind ungültig.</source>
        <translation>The data of the file are invalid.</translation>
    </message>
    <message>
        <source>Die symbolischen Verknüpfungen führen im Kreis oder über zu viele Stufen.</source>
        <translation>The symbolic links go round in a circle or over too many steps.</translation>
    </message>
    <message>
        <source>Der Name der Datei oder eines Ordners ist länger, als das System erlaubt.</source>
        <translation>The name of the file or of a folder is longer than the system allows.</translation>
    </message>
    <message>
        <source>Das ist ein Gerät, keine gewöhnliche Datei.</source>
        <translation>That is a device, not a regular file.</translation>
    </message>
    <message>
        <source>Das ist eine Pipe (FIFO), keine gewöhnliche Datei.</source>
        <translation>That is a pipe (FIFO), not a regular file.</translation>
    </message>
    <message>
        <source>Das ist ein Socket, keine gewöhnliche Datei.</source>
        <translation>That is a socket, not a regular file.</translation>
    </message>
    <message>
        <source>Die symbolische Verknüpfung zeigt in einen Ordner, den es nicht gibt.</source>
        <translation>The symbolic link points into a folder that does not exist.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>That is not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</source>
        <translation>Please enter a whole number between %1 and %2.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl ein.</source>
        <translation>Please enter a whole number.</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Den Drucker %1 gibt es nicht.</source>
        <translation>There is no printer %1.</translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet; es wird nichts gedruckt.</source>
        <translation>No printer is set up; nothing is printed.</translation>
    </message>
    <message>
        <source>Auf %1 kann nicht gedruckt werden.</source>
        <translation>Cannot print on %1.</translation>
    </message>
    <message>
        <source>Seitenansicht</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Druckereinrichtung</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>HalfPageDialog</name>
    <message>
        <source>n = 1: Seiten mit 1 bis 2 Schlüsseln, die Wurzel 1 bis 2 (ein 2-3-Baum)</source>
        <translation>n = 1: pages of 1 to 2 keys, the root 1 to 2 (a 2-3 tree)</translation>
    </message>
    <message>
        <source>n = 2: Seiten mit 2 bis 4 Schlüsseln, die Wurzel 1 bis 4 (die Vorgabe)</source>
        <translation>n = 2: pages of 2 to 4 keys, the root 1 to 4 (the default)</translation>
    </message>
    <message>
        <source>n = %1: Seiten mit %1 bis %2 Schlüsseln, die Wurzel 1 bis %2</source>
        <translation>n = %1: pages of %1 to %2 keys, the root 1 to %2</translation>
    </message>
</context>
<context>
    <name>HandoutPdf</name>
    <message>
        <source>(der leere Baum)</source>
        <translation>(the empty tree)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Aufruf: mirvak [Optionen] [datei]
B-Baum-Testprogramm.

Mit dem Fenster: ohne Optionen, mit einer B-Baum-Datei, die geöffnet wird, oder zum
Drucken einer Datei ohne Fenster mit --print oder --print-to.
Ohne Fenster: öffnet eine B-Baum-Datei, fügt Schlüssel ein, löscht sie, speichert
den Baum, zeichnet und gibt ihn aus. Die Optionen wirken in der angegebenen
Reihenfolge und dürfen mehrfach stehen; SCHLÜSSEL ist eine durch Kommas getrennte
Liste ganzer Zahlen von 0 bis 65535.

Optionen:
</source>
        <translation>Usage: mirvak [options] [file]
B-Tree Test Program.

With the window: without options, with a B-tree file that is opened, or to
print a file without a window with --print or --print-to.
Without a window: opens a B-tree file, inserts keys, deletes them, saves the
tree, draws and lists it. The options act in the order given and may be
repeated; KEYS is a comma-separated list of whole numbers from 0 to 65535.

Options:
</translation>
    </message>
    <message>
        <source>  -h, --help                  Zeigt diese Hilfe an.
</source>
        <translation>  -h, --help                  Shows this help.
</translation>
    </message>
    <message>
        <source>  --help-all                  Zeigt diese Hilfe und die Optionen von Qt an.
</source>
        <translation>  --help-all                  Shows this help and the options of Qt.
</translation>
    </message>
    <message>
        <source>  -v, --version               Zeigt die Version an.
</source>
        <translation>  -v, --version               Shows the version.
</translation>
    </message>
    <message>
        <source>  --lang &lt;SPRACHE&gt;            Die Sprache der Texte: de (Deutsch, so ist es
                              voreingestellt) oder en (Englisch); im Fenster
                              gilt sonst die zuletzt gewählte.
</source>
        <translation>  --lang &lt;LANGUAGE&gt;           The language of the texts: de (German, the
                              default) or en (English); in the window the one
                              chosen last otherwise.
</translation>
    </message>
    <message>
        <source>  --insert &lt;SCHLÜSSEL&gt;        Fügt die SCHLÜSSEL ein.
</source>
        <translation>  --insert &lt;KEYS&gt;             Inserts the KEYS.
</translation>
    </message>
    <message>
        <source>  --remove &lt;SCHLÜSSEL&gt;        Löscht die SCHLÜSSEL.
</source>
        <translation>  --remove &lt;KEYS&gt;             Deletes the KEYS.
</translation>
    </message>
    <message>
        <source>  --save &lt;DATEI&gt;              Speichert die Schlüssel in die B-Baum-Datei DATEI.
</source>
        <translation>  --save &lt;FILE&gt;               Saves the keys into the B-tree file FILE.
</translation>
    </message>
    <message>
        <source>  --export &lt;BILD&gt;             Schreibt die Zeichnung des Baums in BILD, als PNG, SVG
                              oder PDF nach der Endung.
</source>
        <translation>  --export &lt;PICTURE&gt;          Writes the drawing of the tree into PICTURE, as PNG,
                              SVG or PDF by its extension.
</translation>
    </message>
    <message>
        <source>  --layout &lt;ANORDNUNG&gt;        Zeichnet jedes folgende --export in der festen
                              Anordnung (fixed, so ist es voreingestellt) oder
                              übersichtlich ohne Überschneidung (tidy).
</source>
        <translation>  --layout &lt;LAYOUT&gt;           Draws every --export after it in the fixed layout
                              (fixed, the default) or tidily without overlap
                              (tidy).
</translation>
    </message>
    <message>
        <source>  --zoom &lt;PROZENT&gt;            Zeichnet jedes folgende --export in dieser Größe,
                              10 bis 400; voreingestellt 100.
</source>
        <translation>  --zoom &lt;PERCENT&gt;            Draws every --export after it at this size, 10 to
                              400; 100 by default.
</translation>
    </message>
    <message>
        <source>  --crop                      Schneidet jedes folgende --export auf den Baum zu,
                              mit schmalem Rand, statt der ganzen Zeichenfläche.
</source>
        <translation>  --crop                      Crops every --export after it to the tree, with a
                              narrow margin, instead of the whole canvas.
</translation>
    </message>
    <message>
        <source>  --list &lt;REIHENFOLGE&gt;        Gibt alle Schlüssel aus, je Zeile „Nummer: Schlüssel
                              (Ebene)“, in Levelorder (levelorder) oder Inorder
                              (inorder).
</source>
        <translation>  --list &lt;ORDER&gt;              Lists all keys, one line each “number: key
                              (level)”, in level order (levelorder) or in order
                              (inorder).
</translation>
    </message>
    <message>
        <source>  --find &lt;SCHLÜSSEL&gt;          Zeigt den Weg zum SCHLÜSSEL: je Seite eine Zeile wie
                              „[30 60]“, dann „gefunden auf Ebene L“ oder „nicht
                              vorhanden“.
</source>
        <translation>  --find &lt;KEY&gt;                Shows the way to the KEY: one line for each page
                              such as “[30 60]”, then “found on level L” or “not
                              present”.
</translation>
    </message>
    <message>
        <source>  --explain                   Erklärt jeden Einfüge- und Löschvorgang des ganzen
                              Laufs, wo die Option auch steht, Schritt für
                              Schritt: „Einfügen 47“, dann Zeilen wie
                              „  Teilung: [35 40 45 50] + 47 → [35 40] [47 50], 45
                              steigt auf“.
</source>
        <translation>  --explain                   Explains every insertion and deletion of the whole
                              run, wherever the option stands, step by step:
                              “Insert 47”, then lines such as
                              “  Split: [35 40 45 50] + 47 → [35 40] [47 50], 45
                              rises”.
</translation>
    </message>
    <message>
        <source>  --random &lt;N[,SEED]&gt;         Fügt N verschiedene zufällige Schlüssel ein (1 bis
                              65536); derselbe SEED gibt auf jedem Rechner dieselben.
</source>
        <translation>  --random &lt;N[,SEED]&gt;         Inserts N different random keys (1 to 65536); the
                              same SEED gives the same ones on every machine.
</translation>
    </message>
    <message>
        <source>  --fill &lt;asc,N|desc,N&gt;       Fügt die Schlüssel 1 bis N auf- oder absteigend ein.
</source>
        <translation>  --fill &lt;asc,N|desc,N&gt;       Inserts the keys 1 to N ascending or descending.
</translation>
    </message>
    <message>
        <source>  --write-script &lt;DATEI&gt;      Schreibt an seiner Stelle alle Einfüge- und
                              Löschvorgänge bis dahin als Schrittdatei nach DATEI,
                              die Schlüssel einer geöffneten Datei zuerst; darf
                              mehrfach stehen.
</source>
        <translation>  --write-script &lt;FILE&gt;       Writes, at its place, every insertion and deletion
                              up to there as a steps file to FILE, the keys of an
                              opened file first; may be repeated.
</translation>
    </message>
    <message>
        <source>  --export-steps &lt;DATEI&gt;      Schreibt an seiner Stelle alle Einfüge- und
                              Löschvorgänge bis dahin Schritt für Schritt nach
                              DATEI: als PDF eine Folie je Bild (vorher und
                              nachher), als HTML eine Seite mit SVG-Bildern, als
                              Markdown (.md) mit den Bildern als SVG-Dateien daneben.
</source>
        <translation>  --export-steps &lt;FILE&gt;       Writes, at its place, every insertion and deletion
                              up to there step by step to FILE: as PDF one slide
                              a picture (before and after), as HTML one page with
                              SVG pictures, as Markdown (.md) with the pictures as
                              SVG files beside it.
</translation>
    </message>
    <message>
        <source>  --steps-after-only          Jedes folgende --export-steps zeigt nur das Bild
                              nach jedem Schritt.
</source>
        <translation>  --steps-after-only          Every --export-steps after it shows only the
                              picture after each step.
</translation>
    </message>
    <message>
        <source>  --worksheet &lt;DATEI.pdf&gt;     Schreibt ein Übungsblatt als PDF: Aufgaben auf
                              kleinen Bäumen mit Platz zum Zeichnen, danach die
                              Lösungen mit jedem Schritt.
</source>
        <translation>  --worksheet &lt;FILE.pdf&gt;      Writes a worksheet as PDF: tasks on small trees
                              with room to draw, then the solutions with every
                              step.
</translation>
    </message>
    <message>
        <source>  --tasks &lt;N&gt;                 So viele Aufgaben hat jedes folgende --worksheet,
                              1 bis 50; voreingestellt 6.
</source>
        <translation>  --tasks &lt;N&gt;                 So many tasks has every --worksheet after it, 1 to
                              50; 6 by default.
</translation>
    </message>
    <message>
        <source>  --kinds &lt;ART&gt;               Die Aufgaben jedes folgenden --worksheet: Einfügen
                              (insert), Löschen (remove) oder beides (mixed, so
                              ist es voreingestellt).
</source>
        <translation>  --kinds &lt;KIND&gt;              The tasks of every --worksheet after it: insert
                              (insert), delete (remove) or both (mixed, the
                              default).
</translation>
    </message>
    <message>
        <source>  --keys &lt;K&gt;                  So viele Schlüssel hat jeder Ausgangsbaum jedes
                              folgenden --worksheet, 1 bis 30; voreingestellt 10.
</source>
        <translation>  --keys &lt;K&gt;                  So many keys has each starting tree of every
                              --worksheet after it, 1 to 30; 10 by default.
</translation>
    </message>
    <message>
        <source>  --seed &lt;SEED&gt;               Der Startwert jedes folgenden --worksheet, 0 bis
                              4294967295: derselbe gibt auf jedem Rechner dasselbe
                              Blatt; ohne ihn wird es jedes Mal ein anderes.
</source>
        <translation>  --seed &lt;SEED&gt;               Seeds the random numbers of every --worksheet
                              after it, 0 to 4294967295: the same one gives the
                              same sheet on every machine; without it each sheet
                              is another.
</translation>
    </message>
    <message>
        <source>  --print &lt;DATEI&gt;             Druckt DATEI auf dem Standarddrucker, ohne Fenster.
</source>
        <translation>  --print &lt;FILE&gt;              Prints FILE on the default printer, without a
                              window.
</translation>
    </message>
    <message>
        <source>  --print-to &lt;DRUCKER&gt; &lt;DATEI&gt;  Druckt DATEI auf dem DRUCKER, ohne Fenster.
</source>
        <translation>  --print-to &lt;PRINTER&gt; &lt;FILE&gt;  Prints FILE on the PRINTER, without a window.
</translation>
    </message>
    <message>
        <source>
Argumente:
  datei                       Die B-Baum-Datei, die zuerst geöffnet wird.

Rückgabewert: 0 bei Erfolg, 1 wenn eine Datei nicht geöffnet oder gespeichert
werden konnte oder die Ausgabe fehlschlug, 2 bei einem Fehler im Aufruf.
</source>
        <translation>
Arguments:
  file                        The B-tree file that is opened first.

Exit status: 0 on success, 1 when a file could not be opened or saved or the
output failed, 2 for an error in the command line.
</translation>
    </message>
    <message>
        <source>Optionen von Qt, für das Fenster:
</source>
        <translation>Options of Qt, for the window:
</translation>
    </message>
    <message>
        <source>  -platform &lt;NAME&gt;            Die Plattform, etwa xcb, wayland oder offscreen.
</source>
        <translation>  -platform &lt;NAME&gt;            The platform, such as xcb, wayland or offscreen.
</translation>
    </message>
    <message>
        <source>  -display &lt;ANZEIGE&gt;          Der X-Server, an dem das Fenster erscheint.
</source>
        <translation>  -display &lt;DISPLAY&gt;          The X server the window appears on.
</translation>
    </message>
    <message>
        <source>  -style &lt;STIL&gt;               Der Stil der Bedienelemente, etwa Fusion.
</source>
        <translation>  -style &lt;STYLE&gt;              The style of the controls, such as Fusion.
</translation>
    </message>
    <message>
        <source>  -stylesheet &lt;DATEI&gt;         Ein Qt-Stylesheet für das Fenster.
</source>
        <translation>  -stylesheet &lt;FILE&gt;          A Qt style sheet for the window.
</translation>
    </message>
    <message>
        <source>  -geometry &lt;GEOMETRIE&gt;       Größe und Lage des Hauptfensters, etwa 800x600+0+0.
</source>
        <translation>  -geometry &lt;GEOMETRY&gt;        Size and place of the main window, such as
                              800x600+0+0.
</translation>
    </message>
    <message>
        <source>  -qwindowgeometry &lt;GEOMETRIE&gt;  Dasselbe.
</source>
        <translation>  -qwindowgeometry &lt;GEOMETRY&gt;  The same.
</translation>
    </message>
    <message>
        <source>  -reverse                    Ordnet das Fenster von rechts nach links an.
</source>
        <translation>  -reverse                    Lays the window out from right to left.
</translation>
    </message>
    <message>
        <source>  -qwindowtitle &lt;TITEL&gt;       Der Titel des ersten Fensters.
</source>
        <translation>  -qwindowtitle &lt;TITLE&gt;       The title of the first window.
</translation>
    </message>
    <message>
        <source>  -qwindowicon &lt;DATEI&gt;        Das Symbol des Fensters.
</source>
        <translation>  -qwindowicon &lt;FILE&gt;         The icon of the window.
</translation>
    </message>
    <message>
        <source>  -session &lt;SITZUNG&gt;          Stellt eine Sitzung der Sitzungsverwaltung wieder her.
</source>
        <translation>  -session &lt;SESSION&gt;          Restores a session of the session manager.
</translation>
    </message>
    <message>
        <source>  --half-page &lt;N&gt;             Baut den Baum mit seinen Schlüsseln aufsteigend neu
                              auf, mit der halben Seitengröße N, 1 bis 4: Seiten
                              mit N bis 2N Schlüsseln, N = 1 ergibt einen
                              2-3-Baum; voreingestellt 2. Gilt für alles danach.
</source>
        <translation>  --half-page &lt;N&gt;             Rebuilds the tree from its keys in ascending order
                              with the half-page size N, 1 to 4: pages of N to 2N
                              keys, N = 1 gives a 2-3 tree; 2 by default. Holds
                              for everything after it.
</translation>
    </message>
    <message>
        <source>  --script &lt;DATEI&gt;            Führt die Schrittdatei DATEI aus: je Zeile „+ 47“ zum
                              Einfügen oder „- 20“ zum Löschen, „#“ beginnt einen
                              Kommentar; eine Zeile „n 3“ vor dem ersten Schritt
                              wirkt wie --half-page 3. Eine falsche Zeile ist ein
                              Fehler, und nichts wird ausgeführt.
</source>
        <translation>  --script &lt;FILE&gt;             Carries out the steps file FILE: one line each, “+
                              47” to insert or “- 20” to delete, “#” starts a
                              comment; a line “n 3” before the first step works
                              as --half-page 3. A wrong line is an error, and
                              nothing is carried out.
</translation>
    </message>
    <message>
        <source>  --fit &lt;BREITExHÖHE&gt;         Passt bei jedem folgenden --export den ganzen Baum
                              in so viele Bildpunkte ein, etwa 1600x1000, statt
                              --zoom; wo Schrift zu klein würde, ohne Schrift.
</source>
        <translation>  --fit &lt;WIDTHxHEIGHT&gt;        Fits the whole tree of every --export after it into
                              so many pixels, such as 1600x1000, instead of
                              --zoom; without text where text would be too small.
</translation>
    </message>
    <message>
        <source>  --fold &lt;EBENE&gt;              Zeichnet bei jedem folgenden --export übersichtlich
                              die Ebenen 0 bis EBENE, neben jeder Seite der letzten
                              eine Marke mit dem, was darunter eingeklappt ist.
</source>
        <translation>  --fold &lt;LEVEL&gt;              Draws every --export after it tidily with the
                              levels 0 to LEVEL, beside each page of the last a
                              marker of what is folded below it.
</translation>
    </message>
    <message>
        <source>  --focus &lt;SCHLÜSSEL&gt;         Klappt bei jedem folgenden --export übersichtlich
                              ein, was nicht in ein Fenster passt, so breit wie
                              --fit angibt oder 1600 Bildpunkte, und lässt den Weg
                              zum SCHLÜSSEL mit den Nachbarseiten offen.
</source>
        <translation>  --focus &lt;KEY&gt;               Folds in every --export after it tidily what does
                              not fit into a window as wide as --fit says or
                              1600 pixels, and leaves the way to the KEY open
                              with its neighbouring pages.
</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Datei geöffnet: %1 Schlüssel</source>
        <translation>File opened: %1 keys</translation>
    </message>
    <message>
        <source>Suchen %1</source>
        <translation>Search %1</translation>
    </message>
    <message>
        <source>Ebene %1, Seite %2: leer, kein Vergleich.</source>
        <translation>Level %1, page %2: empty, no comparison.</translation>
    </message>
    <message>
        <source>Ebene %1, Seite %2: %3 Vergleich (mit %4)</source>
        <translation>Level %1, page %2: %3 comparison (with %4)</translation>
    </message>
    <message>
        <source>Ebene %1, Seite %2: %3 Vergleiche (mit %4)</source>
        <translation>Level %1, page %2: %3 comparisons (with %4)</translation>
    </message>
    <message>
        <source>%1, gefunden.</source>
        <translation>%1, found.</translation>
    </message>
    <message>
        <source>%1, %2 ist kleiner als %3 → %4. Kind.</source>
        <translation>%1, %2 is smaller than %3 → child %4.</translation>
    </message>
    <message>
        <source>%1, %2 ist größer als %3 → %4. Kind.</source>
        <translation>%1, %2 is greater than %3 → child %4.</translation>
    </message>
    <message>
        <source>%1, %2 liegt zwischen %3 und %4 → %5. Kind.</source>
        <translation>%1, %2 lies between %3 and %4 → child %5.</translation>
    </message>
    <message>
        <source>%1, nicht vorhanden.</source>
        <translation>%1, not present.</translation>
    </message>
    <message>
        <source>Seitengröße n = %1: %2 Schlüssel neu eingefügt</source>
        <translation>Page size n = %1: %2 keys inserted anew</translation>
    </message>
</context>
<context>
    <name>KeyDialog</name>
    <message>
        <source>Löschen aus B-Baum</source>
        <translation>Delete from B-tree</translation>
    </message>
</context>
<context>
    <name>KeyList</name>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Die Texte wechseln beim nächsten Start von Mirvak die Sprache.
The texts change their language the next time Mirvak starts.</source>
        <translation>Die Texte wechseln beim nächsten Start von Mirvak die Sprache.
The texts change their language the next time Mirvak starts.</translation>
    </message>
</context>
<context>
    <name>MarkLegend</name>
    <message>
        <source>betroffen</source>
        <translation>concerned</translation>
    </message>
    <message>
        <source>zu voll / zu leer</source>
        <translation>too full / empty</translation>
    </message>
    <message>
        <source>Nachbar</source>
        <translation>neighbour</translation>
    </message>
    <message>
        <source>Elternseite</source>
        <translation>parent page</translation>
    </message>
    <message>
        <source>danach</source>
        <translation>afterwards</translation>
    </message>
    <message>
        <source>eingefügt</source>
        <translation>inserted</translation>
    </message>
    <message>
        <source>gefunden</source>
        <translation>found</translation>
    </message>
    <message>
        <source>entfernt</source>
        <translation>removed</translation>
    </message>
    <message>
        <source>steigt auf</source>
        <translation>rises</translation>
    </message>
    <message>
        <source>kommt herab</source>
        <translation>comes down</translation>
    </message>
    <message>
        <source>Was die Markierungen in der Zeichnung bedeuten: links die der Seiten, rechts die der Schlüssel</source>
        <translation>What the marks in the drawing mean: on the left those of the pages, on the right those of the keys</translation>
    </message>
</context>
<context>
    <name>MirvakView</name>
    <message>
        <source>Zoom: %1 %</source>
        <translation>Zoom: %1 %</translation>
    </message>
    <message>
        <source>PNG-Bild, doppelte Auflösung (*.png)</source>
        <translation>PNG image, double resolution (*.png)</translation>
    </message>
    <message>
        <source>PNG-Bild, einfache Auflösung (*.png)</source>
        <translation>PNG image, single resolution (*.png)</translation>
    </message>
    <message>
        <source>PNG-Bild, vierfache Auflösung (*.png)</source>
        <translation>PNG image, fourfold resolution (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG graphic (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Auf den Baum &amp;zuschneiden</source>
        <translation>&amp;Crop to the tree</translation>
    </message>
    <message>
        <source>B-Baum</source>
        <translation>B-tree</translation>
    </message>
    <message>
        <source>Suchen im B-Baum</source>
        <translation>Search in B-tree</translation>
    </message>
    <message>
        <source>Schrittdateien (*.txt)</source>
        <translation>Steps files (*.txt)</translation>
    </message>
    <message>
        <source>Schlüssel %1 gefunden auf Ebene %2</source>
        <translation>Key %1 found on level %2</translation>
    </message>
    <message>
        <source>Schlüssel %1 ist nicht vorhanden</source>
        <translation>Key %1 is not present</translation>
    </message>
    <message>
        <source>Zufällig füllen: %1 Schlüssel, zufällig (Startwert %2)</source>
        <translation>Random fill: %1 keys, at random (seed %2)</translation>
    </message>
    <message>
        <source>Zufällig füllen: %1 Schlüssel, aufsteigend</source>
        <translation>Random fill: %1 keys, ascending</translation>
    </message>
    <message>
        <source>Zufällig füllen: %1 Schlüssel, absteigend</source>
        <translation>Random fill: %1 keys, descending</translation>
    </message>
    <message>
        <source>Schlüssel werden eingefügt ...</source>
        <translation>Inserting keys ...</translation>
    </message>
    <message>
        <source>Zufällig füllen</source>
        <translation>Random Fill</translation>
    </message>
    <message>
        <source>Die Schrittdatei %1 kann nicht gelesen werden: %2</source>
        <translation>The steps file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Schrittdatei %1 wird nicht abgespielt, kein Schritt daraus wird ausgeführt.
%2</source>
        <translation>The steps file %1 is not played; none of its steps is carried out.
%2</translation>
    </message>
    <message>
        <source>Die Schrittdatei %1 enthält keinen Schritt.</source>
        <translation>The steps file %1 holds no step.</translation>
    </message>
    <message>
        <source>Schritte abgespielt: %1, %2 Operation</source>
        <translation>Steps played: %1, %2 operation</translation>
    </message>
    <message>
        <source>Schritte abgespielt: %1, %2 Operationen</source>
        <translation>Steps played: %1, %2 operations</translation>
    </message>
    <message>
        <source>Das Protokoll enthält noch keine Operation, die gespeichert werden könnte.</source>
        <translation>The history holds no operation yet that could be saved.</translation>
    </message>
    <message>
        <source>Schritte.txt</source>
        <translation>Steps.txt</translation>
    </message>
    <message>
        <source>Übungsblatt speichern unter</source>
        <translation>Save Worksheet As</translation>
    </message>
    <message>
        <source>Übungsblatt.pdf</source>
        <translation>Worksheet.pdf</translation>
    </message>
    <message>
        <source>Übungsblatt %1 geschrieben, Startwert %2</source>
        <translation>Worksheet %1 written, seed %2</translation>
    </message>
    <message>
        <source>Das Protokoll enthält noch keinen Schritt, der exportiert werden könnte.</source>
        <translation>The history holds no step yet that could be exported.</translation>
    </message>
    <message>
        <source>Protokoll exportieren</source>
        <translation>Export History</translation>
    </message>
    <message>
        <source>PDF-Folien, ein Bild je Seite (*.pdf)</source>
        <translation>PDF slides, one picture a page (*.pdf)</translation>
    </message>
    <message>
        <source>HTML-Seite mit Bildern (*.html)</source>
        <translation>HTML page with pictures (*.html)</translation>
    </message>
    <message>
        <source>Markdown mit SVG-Bildern daneben (*.md)</source>
        <translation>Markdown with SVG pictures beside it (*.md)</translation>
    </message>
    <message>
        <source>&amp;Nur die Bilder nach jedem Schritt</source>
        <translation>&amp;Only the pictures after each step</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Protokoll %1 geschrieben</source>
        <translation>History %1 written</translation>
    </message>
    <message>
        <source>nachher</source>
        <translation>after</translation>
    </message>
    <message>
        <source>vorher</source>
        <translation>before</translation>
    </message>
    <message>
        <source>%1,%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>Der Baum hat nur eine Ebene: es gibt keinen Teilbaum, der eingeklappt werden könnte.</source>
        <translation>The tree has only one level: there is no subtree that could be folded.</translation>
    </message>
</context>
<context>
    <name>OverviewPanel</name>
    <message>
        <source>Der Baum ist leer.</source>
        <translation>The tree is empty.</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
</context>
<context>
    <name>PictureCanvas</name>
    <message>
        <source>(der leere Baum)</source>
        <translation>(the empty tree)</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Ausgangsbaum</source>
        <translation>Starting tree</translation>
    </message>
    <message>
        <source>Keine Aufgabe: in diesen Baum lässt sich kein Schlüssel mehr einfügen.</source>
        <translation>No task: no more keys can be inserted into this tree.</translation>
    </message>
    <message>
        <source>Keine Aufgabe: der Baum ist leer, es gibt nichts zu löschen.</source>
        <translation>No task: the tree is empty, there is nothing to delete.</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2</source>
        <translation>Task %1: %2</translation>
    </message>
    <message>
        <source>Was passiert jetzt?</source>
        <translation>What happens now?</translation>
    </message>
    <message>
        <source>Richtig: fertig. %1</source>
        <translation>Right: done. %1</translation>
    </message>
    <message>
        <source>Nicht ganz: die Operation ist fertig, es kommt kein Schritt mehr. %1</source>
        <translation>Not quite: the operation is done, no more steps come. %1</translation>
    </message>
    <message>
        <source>Richtig: %1.</source>
        <translation>Right: %1.</translation>
    </message>
    <message>
        <source>Nicht ganz: es kommt noch %1. %2</source>
        <translation>Not quite: %1 is still to come. %2</translation>
    </message>
    <message>
        <source>Nicht ganz: hier kommt %1, nicht %2. %3</source>
        <translation>Not quite: %1 comes here, not %2. %3</translation>
    </message>
    <message>
        <source>Richtig: dieser Schlüssel.</source>
        <translation>Right: this key.</translation>
    </message>
    <message>
        <source>Nicht dieser Schlüssel: gemeint ist %1 in %2.</source>
        <translation>Not this key: %1 in %2 is meant.</translation>
    </message>
    <message>
        <source>Richtig: diese Seite.</source>
        <translation>Right: this page.</translation>
    </message>
    <message>
        <source>Nicht diese Seite: gemeint ist %1.</source>
        <translation>Not this page: %1 is meant.</translation>
    </message>
    <message>
        <source>%1 von %2 richtig</source>
        <translation>%1 of %2 right</translation>
    </message>
</context>
<context>
    <name>PracticeDialog</name>
    <message>
        <source>Üben</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>ein neuer Baum je Aufgabe</source>
        <translation>a new tree for each task</translation>
    </message>
    <message>
        <source>der aktuelle Baum</source>
        <translation>the current tree</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>gemischt</source>
        <translation>mixed</translation>
    </message>
    <message>
        <source>Derselbe Startwert gibt auf jedem Rechner dieselben Aufgaben</source>
        <translation>The same seed gives the same tasks on every machine</translation>
    </message>
    <message>
        <source>Neu be&amp;ginnen</source>
        <translation>Start a&amp;gain</translation>
    </message>
    <message>
        <source>&amp;Baum:</source>
        <translation>&amp;Tree:</translation>
    </message>
    <message>
        <source>&amp;Schlüssel:</source>
        <translation>&amp;Keys:</translation>
    </message>
    <message>
        <source>&amp;Aufgaben:</source>
        <translation>T&amp;asks:</translation>
    </message>
    <message>
        <source>S&amp;tartwert:</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <source>Taste %1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>&amp;Nächste Aufgabe</source>
        <translation>&amp;Next Task</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Der Startwert %1 geht nicht: er muss eine ganze Zahl von 0 bis 4294967295 sein.</source>
        <translation>%1 cannot be used as a seed: it has to be a whole number from 0 to 4294967295.</translation>
    </message>
    <message>
        <source>Schritt %1 von %2: %3</source>
        <translation>Step %1 of %2: %3</translation>
    </message>
    <message>
        <source>Der Baum nach der Operation</source>
        <translation>The tree after the operation</translation>
    </message>
    <message>
        <source>Der Baum vor der Operation</source>
        <translation>The tree before the operation</translation>
    </message>
    <message>
        <source>Der Baum nach Schritt %1</source>
        <translation>The tree after step %1</translation>
    </message>
</context>
<context>
    <name>PracticeTasks</name>
    <message>
        <source>Füge %1 ein</source>
        <translation>Insert %1</translation>
    </message>
    <message>
        <source>Lösche %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>%1, dann füge %2 ein</source>
        <translation>%1, then insert %2</translation>
    </message>
    <message>
        <source>%1, dann lösche %2</source>
        <translation>%1, then delete %2</translation>
    </message>
</context>
<context>
    <name>RandomFillDialog</name>
    <message>
        <source>leer: jedes Mal anders</source>
        <translation>empty: different each time</translation>
    </message>
    <message>
        <source>&amp;Anzahl (1 bis 65536):</source>
        <translation>&amp;Count (1 to 65536):</translation>
    </message>
    <message>
        <source>&amp;Anzahl (1 bis 65535):</source>
        <translation>&amp;Count (1 to 65535):</translation>
    </message>
    <message>
        <source>Die Anzahl muss eine ganze Zahl von 1 bis 65536 sein.</source>
        <translation>The count has to be a whole number from 1 to 65536.</translation>
    </message>
    <message>
        <source>Der Reihe nach gehen die Schlüssel 1 bis höchstens 65535: die Anzahl muss von 1 bis 65535 sein.</source>
        <translation>In order the keys run from 1 to at most 65535: the count has to be from 1 to 65535.</translation>
    </message>
    <message>
        <source>Der Startwert muss leer oder eine ganze Zahl von 0 bis 4294967295 sein.</source>
        <translation>A seed has to be empty or a whole number from 0 to 4294967295.</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>BBaum-Testprogramm

B-Baum
B-Baum-Dateien (*.MVK)
.MVK
Mirvak.Document
Mirvak Document</source>
        <translation>B-Tree Test Program

B-tree
B-tree files (*.MVK)
.MVK
Mirvak.Document
Mirvak Document</translation>
    </message>
    <message>
        <source>B-Baum</source>
        <translation>B-tree</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Eingabe neuer Schlüssel in den B-Baum
Einfügen</source>
        <translation>Enter new keys into the B-tree
Insert</translation>
    </message>
    <message>
        <source>Löschen von Schlüsseln aus dem B-Baum
Löschen</source>
        <translation>Delete keys from the B-tree
Delete</translation>
    </message>
    <message>
        <source>Anzeige aller Elemente des Baums in Levelorder-Reihenfolge (BFS)</source>
        <translation>Show all elements of the tree in level order (BFS)</translation>
    </message>
    <message>
        <source>Anzeige aller Elemente des Baums in Inorder-Reihenfolge (DFS)</source>
        <translation>Show all elements of the tree in order (DFS)</translation>
    </message>
    <message>
        <source>Ordnet die Seiten ohne Überschneidung an: die Blätter nebeneinander, jede Seite über ihren Kindern
Übersichtliche Anordnung</source>
        <translation>Arranges the pages without overlap: the leaves side by side, each page above its children
Tidy Layout</translation>
    </message>
    <message>
        <source>Vergrößert die Zeichnung
Vergrößern</source>
        <translation>Enlarges the drawing
Zoom In</translation>
    </message>
    <message>
        <source>Verkleinert die Zeichnung
Verkleinern</source>
        <translation>Shrinks the drawing
Zoom Out</translation>
    </message>
    <message>
        <source>Zeigt die Zeichnung in Originalgröße (100 %)
Originalgröße</source>
        <translation>Shows the drawing at its original size (100 %)
Original Size</translation>
    </message>
    <message>
        <source>Passt den ganzen Baum in das Fenster ein
Ganzer Baum</source>
        <translation>Fits the whole tree into the window
Whole Tree</translation>
    </message>
    <message>
        <source>Speichert die Zeichnung als PNG-, SVG- oder PDF-Datei
Exportieren</source>
        <translation>Saves the drawing as a PNG, SVG or PDF file
Export</translation>
    </message>
    <message>
        <source>Blendet das Protokoll der Operationen und ihrer Schritte ein oder aus
Protokoll</source>
        <translation>Shows or hides the history of the operations and their steps
History</translation>
    </message>
    <message>
        <source>Sucht einen Schlüssel im B-Baum und zeigt den Suchweg
Suchen</source>
        <translation>Searches for a key in the B-tree and shows the search path
Search</translation>
    </message>
    <message>
        <source>Fügt viele Schlüssel auf einmal ein, zufällig oder der Reihe nach
Zufällig füllen</source>
        <translation>Inserts many keys at once, at random or in order
Random Fill</translation>
    </message>
    <message>
        <source>Liest eine Schrittdatei und führt ihre Operationen auf dem B-Baum aus
Schritte abspielen</source>
        <translation>Reads a steps file and carries out its operations on the B-tree
Play Steps</translation>
    </message>
    <message>
        <source>Speichert die Operationen des Protokolls als Schrittdatei
Schritte speichern</source>
        <translation>Saves the operations of the history as a steps file
Save Steps</translation>
    </message>
    <message>
        <source>Bringt die Seiten des gezeigten Schritts in Sicht, solange das Protokoll gezeigt wird
Schritten folgen</source>
        <translation>Brings the pages of the step shown into sight while the history is shown
Follow Steps</translation>
    </message>
    <message>
        <source>Zeigt den Weg von vorher nach nachher als Bewegung
Animation</source>
        <translation>Shows the way from before to after as a movement
Animation</translation>
    </message>
    <message>
        <source>Stellt Aufgaben an einem B-Baum und fragt vor jedem Schritt, was jetzt passiert
Üben</source>
        <translation>Sets tasks on a B-tree and asks before each step what happens now
Practice</translation>
    </message>
    <message>
        <source>Erstellt ein Übungsblatt mit Aufgaben und Lösungen als PDF-Datei
Übungsblatt</source>
        <translation>Makes a worksheet with tasks and solutions as a PDF file
Worksheet</translation>
    </message>
    <message>
        <source>Schreibt das Protokoll Schritt für Schritt als PDF-Folien, HTML- oder Markdown-Datei
Protokoll exportieren</source>
        <translation>Writes the history step by step as PDF slides, an HTML or a Markdown file
Export History</translation>
    </message>
    <message>
        <source>Zeigt die Texte vom nächsten Start an auf Deutsch
Deutsch</source>
        <translation>Shows the texts in German from the next start on
Deutsch</translation>
    </message>
    <message>
        <source>Zeigt die Texte vom nächsten Start an auf Englisch
English</source>
        <translation>Shows the texts in English from the next start on
English</translation>
    </message>
    <message>
        <source>Erstellt ein neues Dokument
Neu</source>
        <translation>Creates a new document
New</translation>
    </message>
    <message>
        <source>Öffnet ein vorhandenes Dokument
Öffnen</source>
        <translation>Opens an existing document
Open</translation>
    </message>
    <message>
        <source>Schließt das aktive Dokument
Schließen</source>
        <translation>Closes the active document
Close</translation>
    </message>
    <message>
        <source>Speichert das aktive Dokument
Speichern</source>
        <translation>Saves the active document
Save</translation>
    </message>
    <message>
        <source>Speichert das aktive Dokument unter einem neuen Namen
Speichern unter</source>
        <translation>Saves the active document under a new name
Save As</translation>
    </message>
    <message>
        <source>Ändert die Seiteneinstellungen für den Druck
Seite einrichten</source>
        <translation>Changes the page settings for printing
Page Setup</translation>
    </message>
    <message>
        <source>Wählt den Drucker und seine Einstellungen
Druckereinrichtung</source>
        <translation>Chooses the printer and its settings
Print Setup</translation>
    </message>
    <message>
        <source>Druckt das aktive Dokument
Drucken</source>
        <translation>Prints the active document
Print</translation>
    </message>
    <message>
        <source>Zeigt die Seite so, wie sie gedruckt wird
Seitenansicht</source>
        <translation>Shows the page as it will be printed
Print Preview</translation>
    </message>
    <message>
        <source>Öffnet dieses Dokument</source>
        <translation>Opens this document</translation>
    </message>
    <message>
        <source>Löscht die Markierung
Löschen</source>
        <translation>Erases the selection
Erase</translation>
    </message>
    <message>
        <source>Löscht alles
Alles löschen</source>
        <translation>Erases everything
Erase All</translation>
    </message>
    <message>
        <source>Kopiert die Markierung in die Zwischenablage
Kopieren</source>
        <translation>Copies the selection to the clipboard
Copy</translation>
    </message>
    <message>
        <source>Schneidet die Markierung aus und legt sie in die Zwischenablage
Ausschneiden</source>
        <translation>Cuts the selection and puts it on the clipboard
Cut</translation>
    </message>
    <message>
        <source>Sucht den angegebenen Text
Suchen</source>
        <translation>Finds the text given
Find</translation>
    </message>
    <message>
        <source>Fügt den Inhalt der Zwischenablage ein
Einfügen</source>
        <translation>Inserts the contents of the clipboard
Paste</translation>
    </message>
    <message>
        <source>Wiederholt die letzte Aktion
Wiederholen</source>
        <translation>Repeats the last action
Repeat</translation>
    </message>
    <message>
        <source>Ersetzt einen Text durch einen anderen
Ersetzen</source>
        <translation>Replaces a text with another
Replace</translation>
    </message>
    <message>
        <source>Markiert das ganze Dokument
Alles markieren</source>
        <translation>Selects the whole document
Select All</translation>
    </message>
    <message>
        <source>Macht die letzte Aktion rückgängig
Rückgängig</source>
        <translation>Undoes the last action
Undo</translation>
    </message>
    <message>
        <source>Stellt die zuletzt rückgängig gemachte Aktion wieder her
Wiederherstellen</source>
        <translation>Redoes the action last undone
Redo</translation>
    </message>
    <message>
        <source>Teilt das aktive Fenster in Ausschnitte
Teilen</source>
        <translation>Splits the active window into panes
Split</translation>
    </message>
    <message>
        <source>Zeigt Informationen über das Programm und seine Version
Info</source>
        <translation>Shows information about the program and its version
About</translation>
    </message>
    <message>
        <source>Beendet das Programm und fragt, ob das Dokument gespeichert werden soll
Beenden</source>
        <translation>Quits the program and asks whether to save the document
Exit</translation>
    </message>
    <message>
        <source>Wechselt zum nächsten Fensterausschnitt
Nächster Ausschnitt</source>
        <translation>Switches to the next window pane
Next Pane</translation>
    </message>
    <message>
        <source>Wechselt zum vorigen Fensterausschnitt
Voriger Ausschnitt</source>
        <translation>Switches to the previous window pane
Previous Pane</translation>
    </message>
    <message>
        <source>Blendet die Symbolleiste ein oder aus
Symbolleiste ein/aus</source>
        <translation>Shows or hides the toolbar
Toggle Toolbar</translation>
    </message>
    <message>
        <source>Blendet die Statusleiste ein oder aus
Statusleiste ein/aus</source>
        <translation>Shows or hides the status bar
Toggle Status Bar</translation>
    </message>
    <message>
        <source>Ändert die Größe des Fensters</source>
        <translation>Changes the size of the window</translation>
    </message>
    <message>
        <source>Verschiebt das Fenster</source>
        <translation>Moves the window</translation>
    </message>
    <message>
        <source>Verkleinert das Fenster zu einem Symbol</source>
        <translation>Reduces the window to an icon</translation>
    </message>
    <message>
        <source>Vergrößert das Fenster auf die volle Bildschirmgröße</source>
        <translation>Enlarges the window to the full screen size</translation>
    </message>
    <message>
        <source>Wechselt zum nächsten Dokumentfenster</source>
        <translation>Switches to the next document window</translation>
    </message>
    <message>
        <source>Wechselt zum vorigen Dokumentfenster</source>
        <translation>Switches to the previous document window</translation>
    </message>
    <message>
        <source>Schließt das Fenster und fragt, ob das Dokument gespeichert werden soll</source>
        <translation>Closes the window and asks whether to save the document</translation>
    </message>
    <message>
        <source>Stellt die normale Größe des Fensters wieder her</source>
        <translation>Restores the window to its normal size</translation>
    </message>
    <message>
        <source>Zeigt die Liste der laufenden Programme</source>
        <translation>Shows the list of running programs</translation>
    </message>
    <message>
        <source>Schließt die Seitenansicht
Seitenansicht schließen</source>
        <translation>Closes the print preview
Close Preview</translation>
    </message>
    <message>
        <source>ER</source>
        <translation>EXT</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>ÜB</source>
        <translation>OVR</translation>
    </message>
    <message>
        <source>MA</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu	Strg+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...	Strg+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>S&amp;peichern	Strg+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Drucken...	Strg+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>Sei&amp;tenansicht</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>Drucker&amp;einrichtung...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>Letzte Datei</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Symbolleiste</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>S&amp;tatusleiste</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>Ak&amp;tionen</source>
        <translation>Ac&amp;tions</translation>
    </message>
    <message>
        <source>&amp;Einfügen...	F3</source>
        <translation>&amp;Insert...	F3</translation>
    </message>
    <message>
        <source>&amp;Löschen...	F4</source>
        <translation>De&amp;lete...	F4</translation>
    </message>
    <message>
        <source>Anzeige mit &amp;BFS (Levelorder)...</source>
        <translation>Show with &amp;BFS (level order)...</translation>
    </message>
    <message>
        <source>Anzeige mit &amp;DFS (Inorder)...</source>
        <translation>Show with &amp;DFS (in order)...</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Protokoll	F9</source>
        <translation>&amp;History	F9</translation>
    </message>
    <message>
        <source>Schritten &amp;folgen</source>
        <translation>&amp;Follow Steps</translation>
    </message>
    <message>
        <source>A&amp;nimation</source>
        <translation>A&amp;nimation</translation>
    </message>
    <message>
        <source>&amp;Suchen...	F5</source>
        <translation>&amp;Search...	F5</translation>
    </message>
    <message>
        <source>&amp;Zufällig füllen...</source>
        <translation>&amp;Random Fill...</translation>
    </message>
    <message>
        <source>Schritte abspie&amp;len...</source>
        <translation>&amp;Play Steps...</translation>
    </message>
    <message>
        <source>Schritte spei&amp;chern unter...</source>
        <translation>Save Steps &amp;As...</translation>
    </message>
    <message>
        <source>Ü&amp;ben...</source>
        <translation>Pra&amp;ctice...</translation>
    </message>
    <message>
        <source>Übungsblatt e&amp;rstellen...</source>
        <translation>Make &amp;Worksheet...</translation>
    </message>
    <message>
        <source>Protokoll expor&amp;tieren...</source>
        <translation>Expor&amp;t History...</translation>
    </message>
    <message>
        <source>Übersichtliche &amp;Anordnung</source>
        <translation>Tid&amp;y Layout</translation>
    </message>
    <message>
        <source>Ver&amp;größern	Strg++</source>
        <translation>Zoom &amp;In	Ctrl++</translation>
    </message>
    <message>
        <source>Ver&amp;kleinern	Strg+-</source>
        <translation>Zoom O&amp;ut	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Originalgröße	Strg+0</source>
        <translation>&amp;Original Size	Ctrl+0</translation>
    </message>
    <message>
        <source>Ganzer Bau&amp;m</source>
        <translation>Who&amp;le Tree</translation>
    </message>
    <message>
        <source>&amp;Exportieren...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Inf&amp;o über Mirvak...</source>
        <translation>&amp;About Mirvak...</translation>
    </message>
    <message>
        <source>Mirvak, Version 1.0</source>
        <translation>Mirvak, Version 1.0</translation>
    </message>
    <message>
        <source>Beispiel zum Mirvak-Template</source>
        <translation>Example of the Mirvak template</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Schlüsseltext:</source>
        <translation>Key text:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Elemente im Baum geordnet nach</source>
        <translation>Elements in the tree ordered by</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Reihenfolge</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>&amp;Anzahl (1 bis 65536):</source>
        <translation>&amp;Count (1 to 65536):</translation>
    </message>
    <message>
        <source>&amp;Reihenfolge:</source>
        <translation>&amp;Order:</translation>
    </message>
    <message>
        <source>zufällig
aufsteigend
absteigend</source>
        <translation>at random
ascending
descending</translation>
    </message>
    <message>
        <source>&amp;Startwert (optional):</source>
        <translation>&amp;Seed (optional):</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Aufgaben (1 bis 50):</source>
        <translation>&amp;Tasks (1 to 50):</translation>
    </message>
    <message>
        <source>&amp;Schlüssel je Baum (1 bis 30):</source>
        <translation>&amp;Keys per tree (1 to 30):</translation>
    </message>
    <message>
        <source>A&amp;rt:</source>
        <translation>K&amp;ind:</translation>
    </message>
    <message>
        <source>Einfügen
Löschen
gemischt</source>
        <translation>Insert
Delete
mixed</translation>
    </message>
    <message>
        <source>S&amp;tartwert (optional):</source>
        <translation>S&amp;eed (optional):</translation>
    </message>
    <message>
        <source>Info über Mirvak</source>
        <translation>About Mirvak</translation>
    </message>
    <message>
        <source>Eingabe in B-Baum</source>
        <translation>Insert into B-tree</translation>
    </message>
    <message>
        <source>Inhalt des B-Baums</source>
        <translation>Contents of the B-tree</translation>
    </message>
    <message>
        <source>Zufällig füllen</source>
        <translation>Random Fill</translation>
    </message>
    <message>
        <source>Übungsblatt erstellen</source>
        <translation>Make Worksheet</translation>
    </message>
    <message>
        <source>Dieser Schlüssel ist nicht vorhanden!</source>
        <translation>This key is not present!</translation>
    </message>
    <message>
        <source>Sprac&amp;he / Language</source>
        <translation>Sprache / Lan&amp;guage</translation>
    </message>
    <message>
        <source>Wählt die Sprache der Texte für den nächsten Start: Deutsch oder Englisch</source>
        <translation>Chooses the language of the texts for the next start: German or English</translation>
    </message>
    <message>
        <source>Wählt die halbe Seitengröße n des B-Baums: Seiten mit n bis 2n Schlüsseln
Seitengröße</source>
        <translation>Chooses the half-page size n of the B-tree: pages of n to 2n keys
Page Size</translation>
    </message>
    <message>
        <source>Se&amp;itengröße...</source>
        <translation>Page Si&amp;ze...</translation>
    </message>
    <message>
        <source>&amp;Halbe Seitengröße n:</source>
        <translation>&amp;Half-page size n:</translation>
    </message>
    <message>
        <source>Seiten mit n bis 2n Schlüsseln; n = 1 ergibt einen 2-3-Baum</source>
        <translation>Pages of n to 2n keys; n = 1 gives a 2-3 tree</translation>
    </message>
    <message>
        <source>Seitengröße</source>
        <translation>Page Size</translation>
    </message>
    <message>
        <source>Klappt in der übersichtlichen Anordnung alle Teilbäume unter einer Ebene ein
Einklappen ab Ebene</source>
        <translation>Folds every subtree below a level in the tidy layout
Fold from Level</translation>
    </message>
    <message>
        <source>Klappt alle Teilbäume wieder aus
Alles ausklappen</source>
        <translation>Unfolds every subtree again
Unfold All</translation>
    </message>
    <message>
        <source>Klappt einen Baum, der breiter ist als das Fenster, so ein, dass das Wichtige hineinpasst
Automatisch einklappen</source>
        <translation>Folds a tree wider than the window so that what matters fits into it
Fold Automatically</translation>
    </message>
    <message>
        <source>Blendet die Übersicht über den ganzen Baum ein oder aus
Übersicht</source>
        <translation>Shows or hides the overview of the whole tree
Overview</translation>
    </message>
    <message>
        <source>Zeigt Schlüssel, Seiten, Höhe und Füllgrad des Baums, auch je Ebene
Baum-Statistik</source>
        <translation>Shows the keys, pages, height and fill factor of the tree, also level by level
Tree Statistics</translation>
    </message>
    <message>
        <source>Einklappen ab Ebene...</source>
        <translation>Fold from Level...</translation>
    </message>
    <message>
        <source>Alles a&amp;usklappen</source>
        <translation>Unfol&amp;d All</translation>
    </message>
    <message>
        <source>Automatisch einklappen</source>
        <translation>Fold Automatically</translation>
    </message>
    <message>
        <source>&amp;Übersicht</source>
        <translation>Over&amp;view</translation>
    </message>
    <message>
        <source>Baum-Statistik...</source>
        <translation>Tree Statistics...</translation>
    </message>
    <message>
        <source>&amp;Ebene:</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <source>Die Ebenen bis dahin bleiben sichtbar,
die Seiten der letzten mit Marken.</source>
        <translation>The levels up to it stay visible,
the pages of the last with markers.</translation>
    </message>
    <message>
        <source>Einklappen ab Ebene</source>
        <translation>Fold from Level</translation>
    </message>
    <message>
        <source>Baum-Statistik</source>
        <translation>Tree Statistics</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt). Ohne Fenster arbeitet das Programm mit den Optionen von --help.</source>
        <translation>No screen found (DISPLAY is not set). Without a window the program works with the options of --help.</translation>
    </message>
    <message>
        <source>Die Übersetzung %1 wurde nicht gefunden; das Programm spricht Deutsch.</source>
        <translation>The translation %1 was not found; the program speaks German.</translation>
    </message>
</context>
<context>
    <name>StepOutcome</name>
    <message>
        <source>→ %1 %2, Elternseite %3</source>
        <translation>→ %1 %2, parent page %3</translation>
    </message>
    <message>
        <source>→ Wurzel %1</source>
        <translation>→ root %1</translation>
    </message>
    <message>
        <source>→ %1, Blatt %2</source>
        <translation>→ %1, leaf %2</translation>
    </message>
    <message>
        <source>→ %1, Elternseite %2, Nachbar %3</source>
        <translation>→ %1, parent page %2, neighbour %3</translation>
    </message>
    <message>
        <source>→ %1, Elternseite %2</source>
        <translation>→ %1, parent page %2</translation>
    </message>
</context>
<context>
    <name>StepPanel</name>
    <message>
        <source>&lt;p&gt;Hier erscheint jede Operation mit ihren Schritten, jeder in Worten erklärt.&lt;/p&gt;&lt;p&gt;Eine Seite hält 2 bis 4 Schlüssel, die Wurzel 1 bis 4. Läuft eine Seite über, wird sie geteilt; hat sie zu wenig Schlüssel, gleicht sie mit einem Nachbarn aus oder wird mit ihm verschmolzen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;F3&lt;/b&gt; fügt einen Schlüssel ein, &lt;b&gt;F4&lt;/b&gt; löscht einen, &lt;b&gt;F5&lt;/b&gt; sucht einen, &lt;b&gt;F9&lt;/b&gt; zeigt oder verbirgt dieses Protokoll.&lt;/p&gt;&lt;p&gt;Jeder Schritt hat zwei Bilder, vorher und nachher: &lt;b&gt;Zurück&lt;/b&gt; und &lt;b&gt;Weiter&lt;/b&gt; (← und →) gehen sie durch, &lt;b&gt;Abspielen&lt;/b&gt; (Leertaste) zeigt eins nach dem anderen, &lt;b&gt;Anfang&lt;/b&gt; (Pos1) springt zum ersten, &lt;b&gt;Aktuell&lt;/b&gt; (Ende) zurück zum Baum, wie er jetzt ist.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Every operation appears here with its steps, each explained in words.&lt;/p&gt;&lt;p&gt;A page holds 2 to 4 keys, the root 1 to 4. When a page overflows, it is split; when it has too few keys, it borrows from a neighbour or is merged with it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;F3&lt;/b&gt; inserts a key, &lt;b&gt;F4&lt;/b&gt; deletes one, &lt;b&gt;F5&lt;/b&gt; searches for one, &lt;b&gt;F9&lt;/b&gt; shows or hides this history.&lt;/p&gt;&lt;p&gt;Every step has two pictures, before and after: &lt;b&gt;Back&lt;/b&gt; and &lt;b&gt;Forward&lt;/b&gt; (← and →) go through them, &lt;b&gt;Play&lt;/b&gt; (Space) shows one after the other, &lt;b&gt;Start&lt;/b&gt; (Home) jumps to the first, &lt;b&gt;Current&lt;/b&gt; (End) back to the tree as it is now.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Aktuell</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>&amp;Tempo:</source>
        <translation>&amp;Speed:</translation>
    </message>
    <message>
        <source>Wie lange ein Bild beim Abspielen stehen bleibt</source>
        <translation>How long a picture stays while playing</translation>
    </message>
    <message>
        <source>%1 – Schritt %2 von %3: %4 (nachher)</source>
        <translation>%1 – step %2 of %3: %4 (after)</translation>
    </message>
    <message>
        <source>%1 – Schritt %2 von %3: %4 (vorher)</source>
        <translation>%1 – step %2 of %3: %4 (before)</translation>
    </message>
    <message>
        <source>Noch keine Operation</source>
        <translation>No operation yet</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&lt;p&gt;Hier erscheint jede Operation mit ihren Schritten, jeder in Worten erklärt.&lt;/p&gt;&lt;p&gt;Bei der halben Seitengröße n = %1 hält eine Seite %1 bis %2 Schlüssel, die Wurzel 1 bis %2. Läuft eine Seite über, wird sie geteilt; hat sie zu wenig Schlüssel, gleicht sie mit einem Nachbarn aus oder wird mit ihm verschmolzen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;F3&lt;/b&gt; fügt einen Schlüssel ein, &lt;b&gt;F4&lt;/b&gt; löscht einen, &lt;b&gt;F5&lt;/b&gt; sucht einen, &lt;b&gt;F9&lt;/b&gt; zeigt oder verbirgt dieses Protokoll.&lt;/p&gt;&lt;p&gt;Jeder Schritt hat zwei Bilder, vorher und nachher: &lt;b&gt;Zurück&lt;/b&gt; und &lt;b&gt;Weiter&lt;/b&gt; (← und →) gehen sie durch, &lt;b&gt;Abspielen&lt;/b&gt; (Leertaste) zeigt eins nach dem anderen, &lt;b&gt;Anfang&lt;/b&gt; (Pos1) springt zum ersten, &lt;b&gt;Aktuell&lt;/b&gt; (Ende) zurück zum Baum, wie er jetzt ist.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Every operation appears here with its steps, each explained in words.&lt;/p&gt;&lt;p&gt;At the half-page size n = %1 a page holds %1 to %2 keys, the root 1 to %2. When a page overflows, it is split; when it has too few keys, it borrows from a neighbour or is merged with it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;F3&lt;/b&gt; inserts a key, &lt;b&gt;F4&lt;/b&gt; deletes one, &lt;b&gt;F5&lt;/b&gt; searches for one, &lt;b&gt;F9&lt;/b&gt; shows or hides this history.&lt;/p&gt;&lt;p&gt;Every step has two pictures, before and after: &lt;b&gt;Back&lt;/b&gt; and &lt;b&gt;Forward&lt;/b&gt; (← and →) go through them, &lt;b&gt;Play&lt;/b&gt; (Space) shows one after the other, &lt;b&gt;Start&lt;/b&gt; (Home) jumps to the first, &lt;b&gt;Current&lt;/b&gt; (End) back to the tree as it is now.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>StepReasons</name>
    <message>
        <source>%1 steht schon im Baum, und jeder Schlüssel steht nur einmal darin.</source>
        <translation>%1 is in the tree already, and every key is in it only once.</translation>
    </message>
    <message>
        <source>%1 steht nicht im Baum: es gibt nichts zu löschen.</source>
        <translation>%1 is not in the tree: there is nothing to delete.</translation>
    </message>
    <message>
        <source>Der Baum ist leer: %1 kommt in die Wurzel.</source>
        <translation>The tree is empty: %1 goes into the root.</translation>
    </message>
    <message>
        <source>Das Blatt %1 hat erst %2 Schlüssel, höchstens %3 passen hinein: es hat Platz für %4.</source>
        <translation>The leaf %1 has only %2 keys, at most %3 fit: it has room for %4.</translation>
    </message>
    <message>
        <source>Die Seite %1 hat schon %2 Schlüssel, und %3 kommt dazu: %4 sind einer zu viel.</source>
        <translation>The page %1 has %2 keys already, and %3 comes along: %4 are one too many.</translation>
    </message>
    <message>
        <source>Die Seite, die sich geteilt hat, war die Wurzel: über ihr ist keine Seite, die %1 aufnehmen könnte, also entsteht eine neue.</source>
        <translation>The page that split was the root: there is no page above it that could take %1, so a new one is made.</translation>
    </message>
    <message>
        <source>%1 steht in einem Blatt, im Blatt %2, und wird dort einfach entfernt.</source>
        <translation>%1 is in a leaf, in the leaf %2, and is simply removed there.</translation>
    </message>
    <message>
        <source>%1 steht in einer inneren Seite, wo jeder Schlüssel zwei Teilbäume trennt: sein Vorgänger %2 aus dem Blatt %3 nimmt seinen Platz ein.</source>
        <translation>%1 is in an inner page, where every key separates two subtrees: its predecessor %2 from the leaf %3 takes its place.</translation>
    </message>
    <message>
        <source>%1 hat nur noch %2 Schlüssel, weniger als %3, und der Nachbar %4 hat mehr als %3: er kann einen abgeben.</source>
        <translation>%1 has only %2 keys left, fewer than %3, and the neighbour %4 has more than %3: it can give one away.</translation>
    </message>
    <message>
        <source>%1 hat nur noch %2 Schlüssel, weniger als %3, und der Nachbar %4 hat genau %3, keinen übrig: zusammen mit %5 aus der Elternseite passen beide in eine Seite.</source>
        <translation>%1 has only %2 keys left, fewer than %3, and the neighbour %4 has exactly %3, none to spare: together with %5 from the parent page both fit into one page.</translation>
    </message>
    <message>
        <source>Die Wurzel hat ihren letzten Schlüssel in die Verschmelzung gegeben: eine Wurzel ohne Schlüssel hat nur noch ein Kind, und das tritt an ihre Stelle.</source>
        <translation>The root gave its last key to the merge: a root without keys has only one child left, and that takes its place.</translation>
    </message>
    <message>
        <source>Keine Seite hält mehr als %1 Schlüssel: das Einfügen ist fertig.</source>
        <translation>No page holds more than %1 keys: the insertion is done.</translation>
    </message>
    <message>
        <source>Jede Seite außer der Wurzel hält wieder mindestens %1 Schlüssel, und die Wurzel ist nicht leer: das Löschen ist fertig.</source>
        <translation>Every page but the root holds at least %1 keys again, and the root is not empty: the deletion is done.</translation>
    </message>
    <message>
        <source>Klicke das Blatt an, in das %1 kommt.</source>
        <translation>Click the leaf that %1 goes into.</translation>
    </message>
    <message>
        <source>Klicke die Seite an, die sich teilt.</source>
        <translation>Click the page that splits.</translation>
    </message>
    <message>
        <source>Klicke das Blatt an, aus dem %1 entfernt wird.</source>
        <translation>Click the leaf that %1 is removed from.</translation>
    </message>
    <message>
        <source>Klicke den Schlüssel an, der an die Stelle von %1 tritt.</source>
        <translation>Click the key that takes the place of %1.</translation>
    </message>
    <message>
        <source>Klicke den Nachbarn an, der einen Schlüssel abgibt.</source>
        <translation>Click the neighbour that gives away a key.</translation>
    </message>
    <message>
        <source>Klicke den Nachbarn an, mit dem verschmolzen wird.</source>
        <translation>Click the neighbour that is merged with.</translation>
    </message>
    <message>
        <source>%1 hat nur noch %2 Schlüssel, weniger als %3, und der Nachbar %4 hat mehr als %3: er kann %5 abgeben.</source>
        <translation>%1 has only %2 keys left, fewer than %3, and the neighbour %4 has more than %3: it can give %5 away.</translation>
    </message>
    <message>
        <source>Klicke den Nachbarn an, der %1 Schlüssel abgibt.</source>
        <translation>Click the neighbour that gives away %1 keys.</translation>
    </message>
</context>
<context>
    <name>StepReport</name>
    <message>
        <source>Schritt %1 von %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>nachher</source>
        <translation>after</translation>
    </message>
    <message>
        <source>vorher</source>
        <translation>before</translation>
    </message>
    <message>
        <source>Das Protokoll enthält noch keinen Schritt; zuerst Schlüssel einfügen oder löschen.</source>
        <translation>The history holds no step yet; insert or delete keys first.</translation>
    </message>
    <message>
        <source>Das Protokoll hätte %1 Bilder, mehr als die %2, die ein Protokoll fasst; weniger Operationen exportieren.</source>
        <translation>The report would have %1 pictures, more than the %2 a report holds; export fewer operations.</translation>
    </message>
    <message>
        <source>(der leere Baum)</source>
        <translation>(the empty tree)</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Erlaubt sind die Endungen .pdf, .html und .md.</source>
        <translation>The extensions .pdf, .html and .md are allowed.</translation>
    </message>
    <message>
        <source>Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation>The PDF document could not be made.</translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>Vorhanden</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Eingefügt</source>
        <translation>Inserted</translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Neue Wurzel</source>
        <translation>New root</translation>
    </message>
    <message>
        <source>Nicht gefunden</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Entfernt</source>
        <translation>Removed</translation>
    </message>
    <message>
        <source>Ersetzt</source>
        <translation>Replaced</translation>
    </message>
    <message>
        <source>Ausgleich</source>
        <translation>Borrowing</translation>
    </message>
    <message>
        <source>Verschmelzung</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Wurzel entfällt</source>
        <translation>Root dropped</translation>
    </message>
    <message>
        <source>Einfügen %1</source>
        <translation>Insert %1</translation>
    </message>
    <message>
        <source>Löschen %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>einen</source>
        <translation>one</translation>
    </message>
    <message>
        <source>zwei</source>
        <translation>two</translation>
    </message>
    <message>
        <source>drei</source>
        <translation>three</translation>
    </message>
    <message>
        <source>vier</source>
        <translation>four</translation>
    </message>
    <message>
        <source>fünf</source>
        <translation>five</translation>
    </message>
    <message>
        <source>sechs</source>
        <translation>six</translation>
    </message>
    <message>
        <source>sieben</source>
        <translation>seven</translation>
    </message>
    <message>
        <source>acht</source>
        <translation>eight</translation>
    </message>
    <message>
        <source>neun</source>
        <translation>nine</translation>
    </message>
    <message>
        <source>hat zu wenig Schlüssel</source>
        <translation>has too few keys</translation>
    </message>
    <message>
        <source>hat nur noch %1 Schlüssel, weniger als n = %2</source>
        <translation>has only %1 keys left, fewer than n = %2</translation>
    </message>
    <message>
        <source>Der Schlüssel %1 steht schon in der Seite %2; nichts ändert sich.</source>
        <translation>The key %1 is in the page %2 already; nothing changes.</translation>
    </message>
    <message>
        <source>Der Baum ist leer: %1 wird der erste Schlüssel der Wurzel.</source>
        <translation>The tree is empty: %1 becomes the first key of the root.</translation>
    </message>
    <message>
        <source>Das Blatt %1 hat noch Platz: %2 wird eingefügt, es entsteht %3.</source>
        <translation>The leaf %1 still has room: %2 is inserted, giving %3.</translation>
    </message>
    <message>
        <source>Die Seite %1 ist voll: mit %2 hätte sie %3 Schlüssel. Sie wird in %4 und %5 geteilt, der mittlere Schlüssel %6 steigt auf.</source>
        <translation>The page %1 is full: with %2 it would have %3 keys. It is split into %4 and %5, the middle key %6 rises.</translation>
    </message>
    <message>
        <source>Die Seite %1 ist voll: mit %2 hätte sie %3 Schlüssel. Sie wird in %4 und %5 geteilt, der mittlere Schlüssel %6 steigt in die Elternseite auf.</source>
        <translation>The page %1 is full: with %2 it would have %3 keys. It is split into %4 and %5, the middle key %6 rises into the parent page.</translation>
    </message>
    <message>
        <source>Die geteilte Seite war die Wurzel und hat keine Elternseite: %1 wird die neue Wurzel, der Baum wächst an der Wurzel um eine Ebene.</source>
        <translation>The page that split was the root and has no parent page: %1 becomes the new root, the tree grows by one level at the root.</translation>
    </message>
    <message>
        <source>Der Schlüssel %1 ist nicht vorhanden; nichts ändert sich.</source>
        <translation>The key %1 is not present; nothing changes.</translation>
    </message>
    <message>
        <source>%1 wird aus dem Blatt %2 entfernt, es bleibt %3.</source>
        <translation>%1 is removed from the leaf %2, leaving %3.</translation>
    </message>
    <message>
        <source>%1 steht in einer inneren Seite und wird durch seinen Vorgänger %2 ersetzt, den größten Schlüssel seines linken Teilbaums; %2 verlässt dafür das Blatt %3.</source>
        <translation>%1 is in an inner page and is replaced by its predecessor %2, the largest key of its left subtree; %2 leaves the leaf %3 for it.</translation>
    </message>
    <message>
        <source>%1 %2, aber der rechte Nachbar %3 hat mehr als %4 Schlüssel und kann %5 abgeben: %6 kommt aus der Elternseite herunter, %7 steigt vom rechten Nachbarn in die Elternseite auf. Es entstehen %8 und %9.</source>
        <translation>%1 %2, but the right neighbour %3 has more than %4 keys and can give away %5: %6 comes down from the parent page, %7 rises from the right neighbour into the parent page. This gives %8 and %9.</translation>
    </message>
    <message>
        <source>%1 %2, aber der linke Nachbar %3 hat mehr als %4 Schlüssel und kann %5 abgeben: %6 kommt aus der Elternseite herunter, %7 steigt vom linken Nachbarn in die Elternseite auf. Es entstehen %8 und %9.</source>
        <translation>%1 %2, but the left neighbour %3 has more than %4 keys and can give away %5: %6 comes down from the parent page, %7 rises from the left neighbour into the parent page. This gives %8 and %9.</translation>
    </message>
    <message>
        <source>%1 %2, aber der rechte Nachbar %3 hat mehr als %4 Schlüssel und kann %5 abgeben: %6 kommt aus der Elternseite herunter, %7 rückt vom rechten Nachbarn nach, %8 steigt vom rechten Nachbarn in die Elternseite auf. Es entstehen %9 und %10.</source>
        <translation>%1 %2, but the right neighbour %3 has more than %4 keys and can give away %5: %6 comes down from the parent page, %7 moves over from the right neighbour, %8 rises from the right neighbour into the parent page. This gives %9 and %10.</translation>
    </message>
    <message>
        <source>%1 %2, aber der linke Nachbar %3 hat mehr als %4 Schlüssel und kann %5 abgeben: %6 kommt aus der Elternseite herunter, %7 rückt vom linken Nachbarn nach, %8 steigt vom linken Nachbarn in die Elternseite auf. Es entstehen %9 und %10.</source>
        <translation>%1 %2, but the left neighbour %3 has more than %4 keys and can give away %5: %6 comes down from the parent page, %7 moves over from the left neighbour, %8 rises from the left neighbour into the parent page. This gives %9 and %10.</translation>
    </message>
    <message>
        <source>%1 %2, aber der rechte Nachbar %3 hat mehr als %4 Schlüssel und kann %5 abgeben: %6 kommt aus der Elternseite herunter, %7 rücken vom rechten Nachbarn nach, %8 steigt vom rechten Nachbarn in die Elternseite auf. Es entstehen %9 und %10.</source>
        <translation>%1 %2, but the right neighbour %3 has more than %4 keys and can give away %5: %6 comes down from the parent page, %7 move over from the right neighbour, %8 rises from the right neighbour into the parent page. This gives %9 and %10.</translation>
    </message>
    <message>
        <source>%1 %2, aber der linke Nachbar %3 hat mehr als %4 Schlüssel und kann %5 abgeben: %6 kommt aus der Elternseite herunter, %7 rücken vom linken Nachbarn nach, %8 steigt vom linken Nachbarn in die Elternseite auf. Es entstehen %9 und %10.</source>
        <translation>%1 %2, but the left neighbour %3 has more than %4 keys and can give away %5: %6 comes down from the parent page, %7 move over from the left neighbour, %8 rises from the left neighbour into the parent page. This gives %9 and %10.</translation>
    </message>
    <message>
        <source>%1 %2, und der rechte Nachbar %3 hat keinen übrig: beide werden mit %4 aus der Elternseite zu %5 verschmolzen.</source>
        <translation>%1 %2, and the right neighbour %3 has none to spare: both are merged with %4 from the parent page into %5.</translation>
    </message>
    <message>
        <source>%1 %2, und der linke Nachbar %3 hat keinen übrig: beide werden mit %4 aus der Elternseite zu %5 verschmolzen.</source>
        <translation>%1 %2, and the left neighbour %3 has none to spare: both are merged with %4 from the parent page into %5.</translation>
    </message>
    <message>
        <source>Die Wurzel hat keinen Schlüssel mehr: ihr einziges Kind %1 wird die neue Wurzel, der Baum verliert eine Ebene.</source>
        <translation>The root has no key left: its only child %1 becomes the new root, the tree loses a level.</translation>
    </message>
    <message>
        <source>%1 steht schon in %2</source>
        <translation>%1 is in %2 already</translation>
    </message>
    <message>
        <source>%1 + %2 → %3 %4, %5 steigt auf</source>
        <translation>%1 + %2 → %3 %4, %5 rises</translation>
    </message>
    <message>
        <source>[%1], eine Ebene mehr</source>
        <translation>[%1], one level more</translation>
    </message>
    <message>
        <source>%1 aus %2 → %3</source>
        <translation>%1 from %2 → %3</translation>
    </message>
    <message>
        <source>%1 durch den Vorgänger %2 aus %3 → %4</source>
        <translation>%1 by the predecessor %2 from %3 → %4</translation>
    </message>
    <message>
        <source>%1 mit dem rechten Nachbarn %2: %3 kommt herunter, %4 steigt auf</source>
        <translation>%1 with the right neighbour %2: %3 comes down, %4 rises</translation>
    </message>
    <message>
        <source>%1 mit dem linken Nachbarn %2: %3 kommt herunter, %4 steigt auf</source>
        <translation>%1 with the left neighbour %2: %3 comes down, %4 rises</translation>
    </message>
    <message>
        <source>%1 mit dem rechten Nachbarn %2: %3 kommt herunter, %4 rückt nach, %5 steigt auf</source>
        <translation>%1 with the right neighbour %2: %3 comes down, %4 moves over, %5 rises</translation>
    </message>
    <message>
        <source>%1 mit dem linken Nachbarn %2: %3 kommt herunter, %4 rückt nach, %5 steigt auf</source>
        <translation>%1 with the left neighbour %2: %3 comes down, %4 moves over, %5 rises</translation>
    </message>
    <message>
        <source>%1 mit dem rechten Nachbarn %2: %3 kommt herunter, %4 rücken nach, %5 steigt auf</source>
        <translation>%1 with the right neighbour %2: %3 comes down, %4 move over, %5 rises</translation>
    </message>
    <message>
        <source>%1 mit dem linken Nachbarn %2: %3 kommt herunter, %4 rücken nach, %5 steigt auf</source>
        <translation>%1 with the left neighbour %2: %3 comes down, %4 move over, %5 rises</translation>
    </message>
    <message>
        <source>%1 mit dem rechten Nachbarn %2, %3 kommt herunter → %4</source>
        <translation>%1 with the right neighbour %2, %3 comes down → %4</translation>
    </message>
    <message>
        <source>%1 mit dem linken Nachbarn %2, %3 kommt herunter → %4</source>
        <translation>%1 with the left neighbour %2, %3 comes down → %4</translation>
    </message>
    <message>
        <source>%1 wird die Wurzel, eine Ebene weniger</source>
        <translation>%1 becomes the root, one level less</translation>
    </message>
</context>
<context>
    <name>StepsFile</name>
    <message>
        <source>kein gültiger UTF-8-Text.</source>
        <translation>no valid UTF-8 text.</translation>
    </message>
    <message>
        <source>enthält ein Nullzeichen.</source>
        <translation>holds a null character.</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>%1 ist kein Schritt: erwartet wird „+ Schlüssel“ zum Einfügen oder „- Schlüssel“ zum Löschen.</source>
        <translation>%1 is no step: expected is “+ key” to insert or “- key” to delete.</translation>
    </message>
    <message>
        <source>nach „%1“ fehlt der Schlüssel.</source>
        <translation>the key after “%1” is missing.</translation>
    </message>
    <message>
        <source>%1 ist kein Schlüssel: erwartet wird eine ganze Zahl von 0 bis 65535, nur aus Ziffern.</source>
        <translation>%1 is no key: expected is a whole number from 0 to 65535, of digits only.</translation>
    </message>
    <message>
        <source>%1 ist als Schlüssel zu groß: erlaubt sind 0 bis 65535.</source>
        <translation>%1 is too large for a key: 0 to 65535 are allowed.</translation>
    </message>
    <message>
        <source>die halbe Seitengröße steht schon in Zeile %1: eine Schrittdatei hat höchstens eine Zeile „n …“.</source>
        <translation>the half-page size is given in line %1 already: a steps file has at most one line “n …”.</translation>
    </message>
    <message>
        <source>„n“ steht nach dem ersten Schritt: die halbe Seitengröße gilt für die ganze Datei und steht vor ihrem ersten Schritt.</source>
        <translation>“n” comes after the first step: the half-page size holds for the whole file and comes before its first step.</translation>
    </message>
    <message>
        <source>nach „n“ fehlt die halbe Seitengröße: erwartet wird „n 1“ bis „n 4“.</source>
        <translation>the half-page size after “n” is missing: expected is “n 1” to “n 4”.</translation>
    </message>
    <message>
        <source>%1 ist keine halbe Seitengröße: erwartet wird eine ganze Zahl von 1 bis 4, nur aus Ziffern.</source>
        <translation>%1 is no half-page size: expected is a whole number from 1 to 4, of digits only.</translation>
    </message>
    <message>
        <source>%1 ist keine halbe Seitengröße: erlaubt sind 1 bis 4.</source>
        <translation>%1 is no half-page size: 1 to 4 are allowed.</translation>
    </message>
</context>
<context>
    <name>TreeDrawing</name>
    <message>
        <source>%1.%2</source>
        <translation>%1,%2</translation>
    </message>
    <message>
        <source>▸ %1 Schlüssel, %2 Ebene</source>
        <translation>▸ %1 keys, %2 level</translation>
    </message>
    <message>
        <source>▸ %1 Schlüssel, %2 Ebenen</source>
        <translation>▸ %1 keys, %2 levels</translation>
    </message>
</context>
<context>
    <name>TreeStatistics</name>
    <message>
        <source>%1,%2 %</source>
        <translation>%1.%2 %</translation>
    </message>
    <message>
        <source>Schlüssel: %1</source>
        <translation>Keys: %1</translation>
    </message>
    <message>
        <source>Der Baum ist leer.</source>
        <translation>The tree is empty.</translation>
    </message>
    <message>
        <source>Seiten: %1</source>
        <translation>Pages: %1</translation>
    </message>
    <message>
        <source>Höhe: 1 Ebene</source>
        <translation>Height: 1 level</translation>
    </message>
    <message>
        <source>Höhe: %1 Ebenen</source>
        <translation>Height: %1 levels</translation>
    </message>
    <message>
        <source>Füllgrad: %1 (1 Schlüssel auf %2 Plätzen)</source>
        <translation>Fill factor: %1 (1 key in %2 slots)</translation>
    </message>
    <message>
        <source>Füllgrad: %1 (%2 Schlüssel auf %3 Plätzen)</source>
        <translation>Fill factor: %1 (%2 keys in %3 slots)</translation>
    </message>
    <message>
        <source>Ebene %1: 1 Seite, 1 Schlüssel, Füllgrad %2</source>
        <translation>Level %1: 1 page, 1 key, fill factor %2</translation>
    </message>
    <message>
        <source>Ebene %1: 1 Seite, %2 Schlüssel, Füllgrad %3</source>
        <translation>Level %1: 1 page, %2 keys, fill factor %3</translation>
    </message>
    <message>
        <source>Ebene %1: %2 Seiten, %3 Schlüssel, Füllgrad %4</source>
        <translation>Level %1: %2 pages, %3 keys, fill factor %4</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Übungsblatt: B-Bäume</source>
        <translation>Worksheet: B-trees</translation>
    </message>
    <message>
        <source>Startwert %1 · %2 Aufgabe · %3 · %4 Schlüssel je Ausgangsbaum</source>
        <translation>Seed %1 · %2 task · %3 · %4 keys per starting tree</translation>
    </message>
    <message>
        <source>Startwert %1 · %2 Aufgaben · %3 · %4 Schlüssel je Ausgangsbaum</source>
        <translation>Seed %1 · %2 tasks · %3 · %4 keys per starting tree</translation>
    </message>
    <message>
        <source>Jede Seite eines B-Baums hält 2 bis 4 Schlüssel, nur die Wurzel darf weniger haben. Läuft eine Seite über, wird sie geteilt, und ihr mittlerer Schlüssel steigt auf; hat sie zu wenige, leiht sie sich einen vom Nachbarn oder wird mit ihm verschmolzen. Führe die Operationen jeder Aufgabe der Reihe nach aus und zeichne den Baum danach. Die Lösungen mit jedem Schritt folgen nach den Aufgaben.</source>
        <translation>Every page of a B-tree holds 2 to 4 keys; only the root may have fewer. When a page overflows, it is split, and its middle key rises; when it has too few, it borrows one from its neighbour or is merged with it. Carry out the operations of each task in order and draw the tree afterwards. The solutions with every step follow after the tasks.</translation>
    </message>
    <message>
        <source>Name: ______________________________</source>
        <translation>Name: ______________________________</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2</source>
        <translation>Task %1: %2</translation>
    </message>
    <message>
        <source>Platz für deine Zeichnung</source>
        <translation>Room for your drawing</translation>
    </message>
    <message>
        <source>Lösung zu Aufgabe %1</source>
        <translation>Solution to task %1</translation>
    </message>
    <message>
        <source> (Fortsetzung)</source>
        <translation> (continued)</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>gemischt</source>
        <translation>mixed</translation>
    </message>
    <message>
        <source>Ausgangsbaum</source>
        <translation>Starting tree</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation>The file %1 cannot be written: The PDF document could not be made.</translation>
    </message>
    <message>
        <source>Jede Seite eines 2-3-Baums (halbe Seitengröße n = 1) hält 1 oder 2 Schlüssel. Läuft eine Seite über, wird sie geteilt, und ihr mittlerer Schlüssel steigt auf; hat sie keinen mehr, leiht sie sich einen vom Nachbarn oder wird mit ihm verschmolzen. Führe die Operationen jeder Aufgabe der Reihe nach aus und zeichne den Baum danach. Die Lösungen mit jedem Schritt folgen nach den Aufgaben.</source>
        <translation>Every page of a 2-3 tree (half-page size n = 1) holds 1 or 2 keys. When a page overflows, it is split, and its middle key rises; when it has none left, it borrows one from its neighbour or is merged with it. Carry out the operations of each task in order and draw the tree afterwards. The solutions with every step follow after the tasks.</translation>
    </message>
    <message>
        <source>Jede Seite eines B-Baums der halben Seitengröße n = %1 hält %1 bis %2 Schlüssel, nur die Wurzel darf weniger haben. Läuft eine Seite über, wird sie geteilt, und ihr mittlerer Schlüssel steigt auf; hat sie zu wenige, leiht sie sich Schlüssel vom Nachbarn oder wird mit ihm verschmolzen. Führe die Operationen jeder Aufgabe der Reihe nach aus und zeichne den Baum danach. Die Lösungen mit jedem Schritt folgen nach den Aufgaben.</source>
        <translation>Every page of a B-tree of half-page size n = %1 holds %1 to %2 keys; only the root may have fewer. When a page overflows, it is split, and its middle key rises; when it has too few, it borrows keys from its neighbour or is merged with it. Carry out the operations of each task in order and draw the tree afterwards. The solutions with every step follow after the tasks.</translation>
    </message>
    <message>
        <source>%1 · n = %2</source>
        <translation>%1 · n = %2</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>leer: jedes Mal anders</source>
        <translation>empty: different each time</translation>
    </message>
    <message>
        <source>Die Zahl der Aufgaben muss eine ganze Zahl von 1 bis 50 sein.</source>
        <translation>The number of tasks has to be a whole number from 1 to 50.</translation>
    </message>
    <message>
        <source>Ein Ausgangsbaum hält 1 bis 30 Schlüssel, damit er sich von Hand zeichnen lässt: die Zahl muss von 1 bis 30 sein.</source>
        <translation>A starting tree holds 1 to 30 keys, so that it can be drawn by hand: the number has to be from 1 to 30.</translation>
    </message>
    <message>
        <source>Der Startwert muss leer oder eine ganze Zahl von 0 bis 4294967295 sein.</source>
        <translation>A seed has to be empty or a whole number from 0 to 4294967295.</translation>
    </message>
</context>
</TS>
