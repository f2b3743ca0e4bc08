<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Leerer Schlüssel in %1: erlaubt sind ganze Zahlen von 0 bis 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiger Schlüssel %1: erlaubt sind ganze Zahlen von 0 bis 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schrittdatei %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schrittdatei %1 kann nicht geöffnet werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schrittdatei %1 kann nicht gelesen werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für die Option %1 fehlt der Wert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Sprache %1 für --lang: erlaubt sind de (Deutsch) und en (Englisch).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option %1 nimmt keinen Wert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--find sucht einen Schlüssel, nicht %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat %1: erlaubt sind die Endungen .png, .svg und .pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Übungsblatt %1 wird ein PDF-Dokument: sein Name muss auf .pdf enden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültige Anzahl %1 für %2: erlaubt ist eine ganze Zahl von 1 bis %3 (Aufgaben).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültige Anzahl %1 für %2: erlaubt ist eine ganze Zahl von 1 bis %3 (Schlüssel je Ausgangsbaum).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiger Startwert %1: erlaubt ist eine ganze Zahl von 0 bis 4294967295.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Art von Aufgaben %1: erlaubt sind insert, remove und mixed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekanntes Format des Protokolls %1: erlaubt sind die Endungen .pdf, .html und .md.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Anordnung %1: erlaubt sind fixed und tidy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültige Vergrößerung %1: erlaubt ist eine ganze Zahl von 10 bis 400 (Prozent).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Reihenfolge %1: erlaubt sind levelorder und inorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Option %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wirkt auf kein Bild: --layout, --zoom und --crop gelten für jedes --export nach ihnen, und danach folgt keines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wirkt auf kein Übungsblatt: --tasks, --seed, --kinds und --keys gelten für jedes --worksheet nach ihnen, und danach folgt keines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wirkt auf kein Protokoll: es gilt für jedes --export-steps nach ihm, und danach folgt keines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur eine Datei kann geöffnet werden, nicht auch %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Ausgabe gewählt: --save, --export, --list, --explain oder --find angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Optionen zeigt „mirvak --help“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erwartet wird N oder N,SEED: N von 1 bis 65536 Schlüssel, SEED eine ganze Zahl von 0 bis 4294967295.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist keine gültige Anzahl: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 enthält keinen gültigen Startwert: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erwartet wird asc,N oder desc,N mit N von 1 bis 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist keine gültige Füllung: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nennt keine gültige Reihenfolge: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nennt keine gültige Anzahl: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Ausgabe kann nicht geschrieben werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Standardausgabe ist geschlossen oder nicht zum Schreiben geöffnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gefunden auf Ebene %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; --zoom %1 oder weniger angeben oder als SVG oder PDF exportieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; als SVG oder PDF exportieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritte abgespielt: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContentsDialog</name>
    <message>
        <source>BFS: Levelorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DFS: Inorder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Die Zeichnung konnte nicht erzeugt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erlaubt sind die Endungen .png, .svg und .pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; SVG oder PDF oder eine kleinere Auflösung wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeichnung wäre mit %1 × %2 Bildpunkten zu groß für ein PNG-Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeichnung wäre mit %1 × %2 Punkt größer, als PDF-Programme eine Seite öffnen (höchstens %3 Punkt je Seite); in %4 ist sie auf %5 × %6 Punkt verkleinert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für das Bild ist nicht genug Speicher frei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-Baum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Symbolleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Änderungen an %1 speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die vorhandene Datei bleibt unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher, um den Vorgang auszuführen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Dateisystem ist schreibgeschützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei würde größer, als das System erlaubt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei oder ihr Ordner wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Pfad ist ungültig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Zugriff wurde verweigert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist nicht genug Platz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Lesen oder Schreiben ist ein Ein-/Ausgabefehler aufgetreten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei endet unerwartet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unerwarteter Fehler (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unerwarteter Fehler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei endet mitten in den Daten: Sie ist unvollständig oder keine Datei dieses Programms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In ein Archiv zum Lesen kann nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus einem Archiv zum Schreiben kann nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Daten der Datei sind ungültig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die symbolischen Verknüpfungen führen im Kreis oder über zu viele Stufen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Name der Datei oder eines Ordners ist länger, als das System erlaubt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ist ein Gerät, keine gewöhnliche Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ist eine Pipe (FIFO), keine gewöhnliche Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ist ein Socket, keine gewöhnliche Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die symbolische Verknüpfung zeigt in einen Ordner, den es nicht gibt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Drucker %1 gibt es nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist kein Drucker eingerichtet; es wird nichts gedruckt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf %1 kann nicht gedruckt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seitenansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckereinrichtung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandoutPdf</name>
    <message>
        <source>(der leere Baum)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -h, --help                  Zeigt diese Hilfe an.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --help-all                  Zeigt diese Hilfe und die Optionen von Qt an.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -v, --version               Zeigt die Version an.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --lang &lt;SPRACHE&gt;            Die Sprache der Texte: de (Deutsch, so ist es
                              voreingestellt) oder en (Englisch); im Fenster
                              gilt sonst die zuletzt gewählte.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --insert &lt;SCHLÜSSEL&gt;        Fügt die SCHLÜSSEL ein.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --remove &lt;SCHLÜSSEL&gt;        Löscht die SCHLÜSSEL.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --save &lt;DATEI&gt;              Speichert die Schlüssel in die B-Baum-Datei DATEI.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --export &lt;BILD&gt;             Schreibt die Zeichnung des Baums in BILD, als PNG, SVG
                              oder PDF nach der Endung.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --layout &lt;ANORDNUNG&gt;        Zeichnet jedes folgende --export in der festen
                              Anordnung (fixed, so ist es voreingestellt) oder
                              übersichtlich ohne Überschneidung (tidy).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --zoom &lt;PROZENT&gt;            Zeichnet jedes folgende --export in dieser Größe,
                              10 bis 400; voreingestellt 100.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --crop                      Schneidet jedes folgende --export auf den Baum zu,
                              mit schmalem Rand, statt der ganzen Zeichenfläche.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --list &lt;REIHENFOLGE&gt;        Gibt alle Schlüssel aus, je Zeile „Nummer: Schlüssel
                              (Ebene)“, in Levelorder (levelorder) oder Inorder
                              (inorder).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --find &lt;SCHLÜSSEL&gt;          Zeigt den Weg zum SCHLÜSSEL: je Seite eine Zeile wie
                              „[30 60]“, dann „gefunden auf Ebene L“ oder „nicht
                              vorhanden“.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --explain                   Erklärt jeden Einfüge- und Löschvorgang des ganzen
                              Laufs, wo die Option auch steht, Schritt für
                              Schritt: „Einfügen 47“, dann Zeilen wie
                              „  Teilung: [35 40 45 50] + 47 → [35 40] [47 50], 45
                              steigt auf“.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --script &lt;DATEI&gt;            Führt die Schrittdatei DATEI aus: je Zeile „+ 47“ zum
                              Einfügen oder „- 20“ zum Löschen, „#“ beginnt einen
                              Kommentar. Eine falsche Zeile ist ein Fehler, und
                              nichts wird ausgeführt.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --random &lt;N[,SEED]&gt;         Fügt N verschiedene zufällige Schlüssel ein (1 bis
                              65536); derselbe SEED gibt auf jedem Rechner dieselben.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --fill &lt;asc,N|desc,N&gt;       Fügt die Schlüssel 1 bis N auf- oder absteigend ein.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --write-script &lt;DATEI&gt;      Schreibt an seiner Stelle alle Einfüge- und
                              Löschvorgänge bis dahin als Schrittdatei nach DATEI,
                              die Schlüssel einer geöffneten Datei zuerst; darf
                              mehrfach stehen.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --export-steps &lt;DATEI&gt;      Schreibt an seiner Stelle alle Einfüge- und
                              Löschvorgänge bis dahin Schritt für Schritt nach
                              DATEI: als PDF eine Folie je Bild (vorher und
                              nachher), als HTML eine Seite mit SVG-Bildern, als
                              Markdown (.md) mit den Bildern als SVG-Dateien daneben.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --steps-after-only          Jedes folgende --export-steps zeigt nur das Bild
                              nach jedem Schritt.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --worksheet &lt;DATEI.pdf&gt;     Schreibt ein Übungsblatt als PDF: Aufgaben auf
                              kleinen Bäumen mit Platz zum Zeichnen, danach die
                              Lösungen mit jedem Schritt.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --tasks &lt;N&gt;                 So viele Aufgaben hat jedes folgende --worksheet,
                              1 bis 50; voreingestellt 6.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --kinds &lt;ART&gt;               Die Aufgaben jedes folgenden --worksheet: Einfügen
                              (insert), Löschen (remove) oder beides (mixed, so
                              ist es voreingestellt).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --keys &lt;K&gt;                  So viele Schlüssel hat jeder Ausgangsbaum jedes
                              folgenden --worksheet, 1 bis 30; voreingestellt 10.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --seed &lt;SEED&gt;               Der Startwert jedes folgenden --worksheet, 0 bis
                              4294967295: derselbe gibt auf jedem Rechner dasselbe
                              Blatt; ohne ihn wird es jedes Mal ein anderes.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --print &lt;DATEI&gt;             Druckt DATEI auf dem Standarddrucker, ohne Fenster.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --print-to &lt;DRUCKER&gt; &lt;DATEI&gt;  Druckt DATEI auf dem DRUCKER, ohne Fenster.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Argumente:
  datei                       Die B-Baum-Datei, die zuerst geöffnet wird.

Rückgabewert: 0 bei Erfolg, 1 wenn eine Datei nicht geöffnet oder gespeichert
werden konnte oder die Ausgabe fehlschlug, 2 bei einem Fehler im Aufruf.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optionen von Qt, für das Fenster:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -platform &lt;NAME&gt;            Die Plattform, etwa xcb, wayland oder offscreen.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -display &lt;ANZEIGE&gt;          Der X-Server, an dem das Fenster erscheint.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -style &lt;STIL&gt;               Der Stil der Bedienelemente, etwa Fusion.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -stylesheet &lt;DATEI&gt;         Ein Qt-Stylesheet für das Fenster.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -geometry &lt;GEOMETRIE&gt;       Größe und Lage des Hauptfensters, etwa 800x600+0+0.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -qwindowgeometry &lt;GEOMETRIE&gt;  Dasselbe.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -reverse                    Ordnet das Fenster von rechts nach links an.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -qwindowtitle &lt;TITEL&gt;       Der Titel des ersten Fensters.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -qwindowicon &lt;DATEI&gt;        Das Symbol des Fensters.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -session &lt;SITZUNG&gt;          Stellt eine Sitzung der Sitzungsverwaltung wieder her.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Datei geöffnet: %1 Schlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene %1, Seite %2: leer, kein Vergleich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene %1, Seite %2: %3 Vergleich (mit %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebene %1, Seite %2: %3 Vergleiche (mit %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 ist kleiner als %3 → %4. Kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 ist größer als %3 → %4. Kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 liegt zwischen %3 und %4 → %5. Kind.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, nicht vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyDialog</name>
    <message>
        <source>Löschen aus B-Baum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Die Texte wechseln beim nächsten Start von Mirvak die Sprache.
The texts change their language the next time Mirvak starts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkLegend</name>
    <message>
        <source>betroffen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zu voll / zu leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nachbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elternseite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>danach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eingefügt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>steigt auf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kommt herab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was die Markierungen in der Zeichnung bedeuten: links die der Seiten, rechts die der Schlüssel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MirvakView</name>
    <message>
        <source>Zoom: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG-Bild, doppelte Auflösung (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG-Bild, einfache Auflösung (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG-Bild, vierfache Auflösung (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf den Baum &amp;zuschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-Baum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchen im B-Baum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schrittdateien (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssel %1 gefunden auf Ebene %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssel %1 ist nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufällig füllen: %1 Schlüssel, zufällig (Startwert %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufällig füllen: %1 Schlüssel, aufsteigend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufällig füllen: %1 Schlüssel, absteigend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüssel werden eingefügt ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufällig füllen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schrittdatei %1 kann nicht gelesen werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schrittdatei %1 wird nicht abgespielt, kein Schritt daraus wird ausgeführt.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schrittdatei %1 enthält keinen Schritt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritte abgespielt: %1, %2 Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritte abgespielt: %1, %2 Operationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Protokoll enthält noch keine Operation, die gespeichert werden könnte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritte.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übungsblatt speichern unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übungsblatt.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übungsblatt %1 geschrieben, Startwert %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Protokoll enthält noch keinen Schritt, der exportiert werden könnte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokoll exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Folien, ein Bild je Seite (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML-Seite mit Bildern (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown mit SVG-Bildern daneben (*.md)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nur die Bilder nach jedem Schritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokoll %1 geschrieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nachher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vorher</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureCanvas</name>
    <message>
        <source>(der leere Baum)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>„%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgangsbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Aufgabe: in diesen Baum lässt sich kein Schlüssel mehr einfügen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Aufgabe: der Baum ist leer, es gibt nichts zu löschen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was passiert jetzt?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: fertig. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht ganz: die Operation ist fertig, es kommt kein Schritt mehr. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht ganz: es kommt noch %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht ganz: hier kommt %1, nicht %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: dieser Schlüssel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht dieser Schlüssel: gemeint ist %1 in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: diese Seite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht diese Seite: gemeint ist %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 von %2 richtig</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeDialog</name>
    <message>
        <source>Üben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein neuer Baum je Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der aktuelle Baum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gemischt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Derselbe Startwert gibt auf jedem Rechner dieselben Aufgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu be&amp;ginnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Baum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schlüssel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Aufgaben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tartwert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taste %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nächste Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Startwert %1 geht nicht: er muss eine ganze Zahl von 0 bis 4294967295 sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt %1 von %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Baum nach der Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Baum vor der Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Baum nach Schritt %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeTasks</name>
    <message>
        <source>%1 und %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füge %1 ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösche %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, dann füge %2 ein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, dann lösche %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RandomFillDialog</name>
    <message>
        <source>leer: jedes Mal anders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anzahl (1 bis 65536):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anzahl (1 bis 65535):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Anzahl muss eine ganze Zahl von 1 bis 65536 sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Reihe nach gehen die Schlüssel 1 bis höchstens 65535: die Anzahl muss von 1 bis 65535 sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Startwert muss leer oder eine ganze Zahl von 0 bis 4294967295 sein.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-Baum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabe neuer Schlüssel in den B-Baum
Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen von Schlüsseln aus dem B-Baum
Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige aller Elemente des Baums in Levelorder-Reihenfolge (BFS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige aller Elemente des Baums in Inorder-Reihenfolge (DFS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordnet die Seiten ohne Überschneidung an: die Blätter nebeneinander, jede Seite über ihren Kindern
Übersichtliche Anordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergrößert die Zeichnung
Vergrößern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkleinert die Zeichnung
Verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt die Zeichnung in Originalgröße (100 %)
Originalgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passt den ganzen Baum in das Fenster ein
Ganzer Baum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichert die Zeichnung als PNG-, SVG- oder PDF-Datei
Exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendet das Protokoll der Operationen und ihrer Schritte ein oder aus
Protokoll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sucht einen Schlüssel im B-Baum und zeigt den Suchweg
Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fügt viele Schlüssel auf einmal ein, zufällig oder der Reihe nach
Zufällig füllen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liest eine Schrittdatei und führt ihre Operationen auf dem B-Baum aus
Schritte abspielen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichert die Operationen des Protokolls als Schrittdatei
Schritte speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bringt die Seiten des gezeigten Schritts in Sicht, solange das Protokoll gezeigt wird
Schritten folgen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt den Weg von vorher nach nachher als Bewegung
Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stellt Aufgaben an einem B-Baum und fragt vor jedem Schritt, was jetzt passiert
Üben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt ein Übungsblatt mit Aufgaben und Lösungen als PDF-Datei
Übungsblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreibt das Protokoll Schritt für Schritt als PDF-Folien, HTML- oder Markdown-Datei
Protokoll exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt die Texte vom nächsten Start an auf Deutsch
Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt die Texte vom nächsten Start an auf Englisch
English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt ein neues Dokument
Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet ein vorhandenes Dokument
Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließt das aktive Dokument
Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichert das aktive Dokument
Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichert das aktive Dokument unter einem neuen Namen
Speichern unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ändert die Seiteneinstellungen für den Druck
Seite einrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählt den Drucker und seine Einstellungen
Druckereinrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckt das aktive Dokument
Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt die Seite so, wie sie gedruckt wird
Seitenansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet dieses Dokument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löscht die Markierung
Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löscht alles
Alles löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopiert die Markierung in die Zwischenablage
Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schneidet die Markierung aus und legt sie in die Zwischenablage
Ausschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sucht den angegebenen Text
Suchen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fügt den Inhalt der Zwischenablage ein
Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiederholt die letzte Aktion
Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ersetzt einen Text durch einen anderen
Ersetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markiert das ganze Dokument
Alles markieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macht die letzte Aktion rückgängig
Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stellt die zuletzt rückgängig gemachte Aktion wieder her
Wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilt das aktive Fenster in Ausschnitte
Teilen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt Informationen über das Programm und seine Version
Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beendet das Programm und fragt, ob das Dokument gespeichert werden soll
Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechselt zum nächsten Fensterausschnitt
Nächster Ausschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechselt zum vorigen Fensterausschnitt
Voriger Ausschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendet die Symbolleiste ein oder aus
Symbolleiste ein/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendet die Statusleiste ein oder aus
Statusleiste ein/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ändert die Größe des Fensters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiebt das Fenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkleinert das Fenster zu einem Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergrößert das Fenster auf die volle Bildschirmgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechselt zum nächsten Dokumentfenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wechselt zum vorigen Dokumentfenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließt das Fenster und fragt, ob das Dokument gespeichert werden soll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stellt die normale Größe des Fensters wieder her</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigt die Liste der laufenden Programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließt die Seitenansicht
Seitenansicht schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ÜB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu	Strg+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...	Strg+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;peichern	Strg+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken...	Strg+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sei&amp;tenansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucker&amp;einrichtung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzte Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Symbolleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatusleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak&amp;tionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einfügen...	F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen...	F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige mit &amp;BFS (Levelorder)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige mit &amp;DFS (Inorder)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Protokoll	F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritten &amp;folgen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;nimation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suchen...	F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zufällig füllen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritte abspie&amp;len...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritte spei&amp;chern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ü&amp;ben...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übungsblatt e&amp;rstellen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokoll expor&amp;tieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übersichtliche &amp;Anordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver&amp;größern	Strg++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver&amp;kleinern	Strg+-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Originalgröße	Strg+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganzer Bau&amp;m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sprache / Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inf&amp;o über Mirvak...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirvak, Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel zum Mirvak-Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schlüsseltext:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elemente im Baum geordnet nach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reihenfolge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anzahl (1 bis 65536):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reihenfolge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zufällig
aufsteigend
absteigend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Startwert (optional):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Aufgaben (1 bis 50):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schlüssel je Baum (1 bis 30):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;rt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfügen
Löschen
gemischt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tartwert (optional):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info über Mirvak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabe in B-Baum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhalt des B-Baums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufällig füllen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übungsblatt erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Schlüssel ist nicht vorhanden!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt). Ohne Fenster arbeitet das Programm mit den Optionen von --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Übersetzung %1 wurde nicht gefunden; das Programm spricht Deutsch.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepOutcome</name>
    <message>
        <source>→ %1 %2, Elternseite %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ Wurzel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ %1, Blatt %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ %1, Elternseite %2, Nachbar %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ %1, Elternseite %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepPanel</name>
    <message>
        <source>&lt;p&gt;Hier erscheint jede Operation mit ihren Schritten, jeder in Worten erklärt.&lt;/p&gt;&lt;p&gt;Eine Seite hält 2 bis 4 Schlüssel, die Wurzel 1 bis 4. Läuft eine Seite über, wird sie geteilt; hat sie zu wenig Schlüssel, gleicht sie mit einem Nachbarn aus oder wird mit ihm verschmolzen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;F3&lt;/b&gt; fügt einen Schlüssel ein, &lt;b&gt;F4&lt;/b&gt; löscht einen, &lt;b&gt;F5&lt;/b&gt; sucht einen, &lt;b&gt;F9&lt;/b&gt; zeigt oder verbirgt dieses Protokoll.&lt;/p&gt;&lt;p&gt;Jeder Schritt hat zwei Bilder, vorher und nachher: &lt;b&gt;Zurück&lt;/b&gt; und &lt;b&gt;Weiter&lt;/b&gt; (← und →) gehen sie durch, &lt;b&gt;Abspielen&lt;/b&gt; (Leertaste) zeigt eins nach dem anderen, &lt;b&gt;Anfang&lt;/b&gt; (Pos1) springt zum ersten, &lt;b&gt;Aktuell&lt;/b&gt; (Ende) zurück zum Baum, wie er jetzt ist.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tempo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie lange ein Bild beim Abspielen stehen bleibt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – Schritt %2 von %3: %4 (nachher)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – Schritt %2 von %3: %4 (vorher)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch keine Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepReasons</name>
    <message>
        <source>%1 steht schon im Baum, und jeder Schlüssel steht nur einmal darin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 steht nicht im Baum: es gibt nichts zu löschen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Baum ist leer: %1 kommt in die Wurzel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Blatt %1 hat erst %2 Schlüssel, höchstens %3 passen hinein: es hat Platz für %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Seite %1 hat schon %2 Schlüssel, und %3 kommt dazu: %4 sind einer zu viel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Seite, die sich geteilt hat, war die Wurzel: über ihr ist keine Seite, die %1 aufnehmen könnte, also entsteht eine neue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 steht in einem Blatt, im Blatt %2, und wird dort einfach entfernt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 steht in einer inneren Seite, wo jeder Schlüssel zwei Teilbäume trennt: sein Vorgänger %2 aus dem Blatt %3 nimmt seinen Platz ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hat nur noch %2 Schlüssel, weniger als %3, und der Nachbar %4 hat mehr als %3: er kann einen abgeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hat nur noch %2 Schlüssel, weniger als %3, und der Nachbar %4 hat genau %3, keinen übrig: zusammen mit %5 aus der Elternseite passen beide in eine Seite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Wurzel hat ihren letzten Schlüssel in die Verschmelzung gegeben: eine Wurzel ohne Schlüssel hat nur noch ein Kind, und das tritt an ihre Stelle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Seite hält mehr als %1 Schlüssel: das Einfügen ist fertig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jede Seite außer der Wurzel hält wieder mindestens %1 Schlüssel, und die Wurzel ist nicht leer: das Löschen ist fertig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicke das Blatt an, in das %1 kommt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicke die Seite an, die sich teilt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicke das Blatt an, aus dem %1 entfernt wird.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicke den Schlüssel an, der an die Stelle von %1 tritt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicke den Nachbarn an, der einen Schlüssel abgibt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicke den Nachbarn an, mit dem verschmolzen wird.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepReport</name>
    <message>
        <source>Schritt %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nachher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vorher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Protokoll enthält noch keinen Schritt; zuerst Schlüssel einfügen oder löschen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Protokoll hätte %1 Bilder, mehr als die %2, die ein Protokoll fasst; weniger Operationen exportieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(der leere Baum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erlaubt sind die Endungen .pdf, .html und .md.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepTexts</name>
    <message>
        <source>Vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingefügt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Wurzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ersetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschmelzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wurzel entfällt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfügen %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>einen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zwei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fünf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sechs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>acht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hat zu wenig Schlüssel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hat nur noch %1 Schlüssel, weniger als n = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Schlüssel %1 steht schon in der Seite %2; nichts ändert sich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Baum ist leer: %1 wird der erste Schlüssel der Wurzel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Blatt %1 hat noch Platz: %2 wird eingefügt, es entsteht %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Seite %1 ist voll: mit %2 hätte sie %3 Schlüssel. Sie wird in %4 und %5 geteilt, der mittlere Schlüssel %6 steigt auf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Seite %1 ist voll: mit %2 hätte sie %3 Schlüssel. Sie wird in %4 und %5 geteilt, der mittlere Schlüssel %6 steigt in die Elternseite auf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geteilte Seite war die Wurzel und hat keine Elternseite: %1 wird die neue Wurzel, der Baum wächst an der Wurzel um eine Ebene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Schlüssel %1 ist nicht vorhanden; nichts ändert sich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wird aus dem Blatt %2 entfernt, es bleibt %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 steht in einer inneren Seite und wird durch seinen Vorgänger %2 ersetzt, den größten Schlüssel seines linken Teilbaums; %2 verlässt dafür das Blatt %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, aber der rechte Nachbar %3 hat mehr als %4 Schlüssel und kann %5 abgeben: %6 kommt aus der Elternseite herunter, %7 steigt vom rechten Nachbarn in die Elternseite auf. Es entstehen %8 und %9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, aber der linke Nachbar %3 hat mehr als %4 Schlüssel und kann %5 abgeben: %6 kommt aus der Elternseite herunter, %7 steigt vom linken Nachbarn in die Elternseite auf. Es entstehen %8 und %9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, aber der rechte Nachbar %3 hat mehr als %4 Schlüssel und kann %5 abgeben: %6 kommt aus der Elternseite herunter, %7 rückt vom rechten Nachbarn nach, %8 steigt vom rechten Nachbarn in die Elternseite auf. Es entstehen %9 und %10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, aber der linke Nachbar %3 hat mehr als %4 Schlüssel und kann %5 abgeben: %6 kommt aus der Elternseite herunter, %7 rückt vom linken Nachbarn nach, %8 steigt vom linken Nachbarn in die Elternseite auf. Es entstehen %9 und %10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, aber der rechte Nachbar %3 hat mehr als %4 Schlüssel und kann %5 abgeben: %6 kommt aus der Elternseite herunter, %7 rücken vom rechten Nachbarn nach, %8 steigt vom rechten Nachbarn in die Elternseite auf. Es entstehen %9 und %10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, aber der linke Nachbar %3 hat mehr als %4 Schlüssel und kann %5 abgeben: %6 kommt aus der Elternseite herunter, %7 rücken vom linken Nachbarn nach, %8 steigt vom linken Nachbarn in die Elternseite auf. Es entstehen %9 und %10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, und der rechte Nachbar %3 hat keinen übrig: beide werden mit %4 aus der Elternseite zu %5 verschmolzen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, und der linke Nachbar %3 hat keinen übrig: beide werden mit %4 aus der Elternseite zu %5 verschmolzen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Wurzel hat keinen Schlüssel mehr: ihr einziges Kind %1 wird die neue Wurzel, der Baum verliert eine Ebene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 steht schon in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 + %2 → %3 %4, %5 steigt auf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[%1], eine Ebene mehr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 aus %2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 durch den Vorgänger %2 aus %3 → %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mit dem rechten Nachbarn %2: %3 kommt herunter, %4 steigt auf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mit dem linken Nachbarn %2: %3 kommt herunter, %4 steigt auf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mit dem rechten Nachbarn %2: %3 kommt herunter, %4 rückt nach, %5 steigt auf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mit dem linken Nachbarn %2: %3 kommt herunter, %4 rückt nach, %5 steigt auf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mit dem rechten Nachbarn %2: %3 kommt herunter, %4 rücken nach, %5 steigt auf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mit dem linken Nachbarn %2: %3 kommt herunter, %4 rücken nach, %5 steigt auf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mit dem rechten Nachbarn %2, %3 kommt herunter → %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mit dem linken Nachbarn %2, %3 kommt herunter → %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wird die Wurzel, eine Ebene weniger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepsFile</name>
    <message>
        <source>kein gültiger UTF-8-Text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enthält ein Nullzeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist kein Schritt: erwartet wird „+ Schlüssel“ zum Einfügen oder „- Schlüssel“ zum Löschen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach „%1“ fehlt der Schlüssel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist kein Schlüssel: erwartet wird eine ganze Zahl von 0 bis 65535, nur aus Ziffern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist als Schlüssel zu groß: erlaubt sind 0 bis 65535.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Übungsblatt: B-Bäume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startwert %1 · %2 Aufgabe · %3 · %4 Schlüssel je Ausgangsbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startwert %1 · %2 Aufgaben · %3 · %4 Schlüssel je Ausgangsbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jede Seite eines B-Baums hält 2 bis 4 Schlüssel, nur die Wurzel darf weniger haben. Läuft eine Seite über, wird sie geteilt, und ihr mittlerer Schlüssel steigt auf; hat sie zu wenige, leiht sie sich einen vom Nachbarn oder wird mit ihm verschmolzen. Führe die Operationen jeder Aufgabe der Reihe nach aus und zeichne den Baum danach. Die Lösungen mit jedem Schritt folgen nach den Aufgaben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: ______________________________</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platz für deine Zeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung zu Aufgabe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Fortsetzung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gemischt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgangsbaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: Das PDF-Dokument konnte nicht erzeugt werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>leer: jedes Mal anders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zahl der Aufgaben muss eine ganze Zahl von 1 bis 50 sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Ausgangsbaum hält 1 bis 30 Schlüssel, damit er sich von Hand zeichnen lässt: die Zahl muss von 1 bis 30 sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Startwert muss leer oder eine ganze Zahl von 0 bis 4294967295 sein.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
