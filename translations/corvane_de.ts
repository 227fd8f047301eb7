<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutPage</name>
    <message>
        <source>About Corvane</source>
        <translation>Über Corvane</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Programmname</translation>
    </message>
    <message>
        <source>Corvane icon</source>
        <translation>Corvane-Symbol</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>Association</name>
    <message>
        <source>
Query profile data.
</source>
        <translation>
Profildaten abfragen.
</translation>
    </message>
    <message>
        <source>
Not enough memory.
</source>
        <translation>
Nicht genügend Arbeitsspeicher.
</translation>
    </message>
    <message>
        <source>Desktop object &quot;%1&quot; not found.
 </source>
        <translation>Desktop-Objekt „%1“ nicht gefunden.
 </translation>
    </message>
    <message>
        <source>
Error writing zip association data.
 </source>
        <translation>
Fehler beim Schreiben der Zip-Zuordnung.
 </translation>
    </message>
</context>
<context>
    <name>CodePageMenu</name>
    <message>
        <source>Code &amp;page</source>
        <translation>&amp;Codepage</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>EAs</source>
        <extracomment>Extended attributes and access control lists, as UnZip counts them.</extracomment>
        <translation>EAs</translation>
    </message>
    <message>
        <source>ACLs</source>
        <translation>ACLs</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option &apos;--extract-to&apos; needs a folder</source>
        <extracomment>A usage error: --extract-to was given without its folder.</extracomment>
        <translation>Option &apos;--extract-to&apos; braucht einen Ordner</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot follow &apos;%2&apos;</source>
        <extracomment>A usage error; %1 and %2 are two of corvane&apos;s options.</extracomment>
        <translation>&apos;%1&apos; kann nicht auf &apos;%2&apos; folgen</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for &apos;--subfolder&apos; (auto, always or never)</source>
        <extracomment>A usage error; %1 is what was given after --subfolder=. The three words auto, always and never are the option&apos;s values and stay as they are.</extracomment>
        <translation>ungültiger Wert &apos;%1&apos; für &apos;--subfolder&apos; (auto, always oder never)</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what was given.</extracomment>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--subfolder&apos; goes with &apos;--extract-here&apos;, &apos;--extract-to&apos; or &apos;--extract-ask&apos;</source>
        <extracomment>A usage error: --subfolder was given without an extraction.</extracomment>
        <translation>&apos;--subfolder&apos; gehört zu &apos;--extract-here&apos;, &apos;--extract-to&apos; oder &apos;--extract-ask&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs an archive</source>
        <extracomment>A usage error; %1 is one of corvane&apos;s options.</extracomment>
        <translation>&apos;%1&apos; braucht ein Archiv</translation>
    </message>
    <message>
        <source>Usage: corvane [OPTION]... [[--] ARCHIVE...]
</source>
        <extracomment>The first line of the help and the line after a usage error. OPTION and ARCHIVE may be translated; the rest stays.</extracomment>
        <translation>Aufruf: corvane [OPTION]... [[--] ARCHIV...]
</translation>
    </message>
    <message>
        <source>Shows the members of a ZIP archive in a window, to view and extract them;
Info-ZIP UnZip reads the archive.

  ARCHIVE    the path of the ZIP archive to open
  --         what follows is the archive, even when it starts with &apos;-&apos;
  --help     print this help and exit
  --version  print the version and exit

Extracting without the main window, one archive after another:
  --extract-here          into the folder that holds each ARCHIVE
  --extract-to DIR        into DIR (made with its missing parents)
  --extract-ask           into a folder chosen in a dialog
  --subfolder=auto|always|never
                          a new folder named after the archive: when it holds
                          more than one top-level item (auto, the default),
                          always, or never
A name that is taken is never merged into or replaced: the new folder or file
gets the next free name, like &quot;photos (2)&quot;. Without a display, progress and
failures go to standard error. Exit status: 0 all extracted, 1 some members
failed, 2 nothing was done; with several archives the worst counts.

See corvane(1) for the files it reads and writes.
</source>
        <extracomment>The text of --help after its first line. The options stay as they are; keep the lines under 80 columns and the descriptions aligned.</extracomment>
        <translation>Zeigt die Einträge eines ZIP-Archivs in einem Fenster, um sie anzusehen und zu
entpacken; Info-ZIP UnZip liest das Archiv.

  ARCHIV     der Pfad des ZIP-Archivs, das geöffnet wird
  --         was folgt, ist das Archiv, auch wenn es mit &apos;-&apos; beginnt
  --help     diese Hilfe ausgeben und beenden
  --version  die Version ausgeben und beenden

Entpacken ohne das Hauptfenster, ein Archiv nach dem anderen:
  --extract-here          in den Ordner, der das jeweilige ARCHIV enthält
  --extract-to ORDNER     nach ORDNER (fehlende Ordner werden angelegt)
  --extract-ask           in einen Ordner, der in einem Dialog gewählt wird
  --subfolder=auto|always|never
                          ein neuer Ordner mit dem Namen des Archivs: wenn es
                          mehr als ein oberstes Element enthält (auto, die
                          Vorgabe), immer (always) oder nie (never)
Ein vergebener Name wird nie zusammengeführt oder ersetzt: der neue Ordner oder
die neue Datei erhält den nächsten freien Namen, etwa &quot;Fotos (2)&quot;. Ohne Anzeige
gehen Fortschritt und Fehler auf die Standardfehlerausgabe. Exit-Status:
0 alles entpackt, 1 einige Einträge fehlgeschlagen, 2 nichts getan; bei
mehreren Archiven zählt der schlechteste.

Siehe corvane(1) für die Dateien, die es liest und schreibt.
</translation>
    </message>
    <message>
        <source>cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>Printed when there is no display; DISPLAY and WAYLAND_DISPLAY are environment variables and stay as they are.</extracomment>
        <translation>Fenster kann nicht geöffnet werden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>cannot open a window: DISPLAY is not set (QT_QPA_PLATFORM=%1)</source>
        <extracomment>Printed when Qt is to use X11 without a display; %1 is the value of QT_QPA_PLATFORM.</extracomment>
        <translation>Fenster kann nicht geöffnet werden: DISPLAY ist nicht gesetzt (QT_QPA_PLATFORM=%1)</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>in die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>DesktopObject</name>
    <message>
        <source>Create Desktop Icon ?</source>
        <translation>Desktop-Symbol anlegen?</translation>
    </message>
    <message>
        <source>Extract Here</source>
        <extracomment>An action of Corvane&apos;s desktop entry: extract the chosen archives into the folder that holds each.</extracomment>
        <translation>Hier entpacken</translation>
    </message>
    <message>
        <source>Extract To...</source>
        <extracomment>An action of Corvane&apos;s desktop entry: choose a folder, then extract the archives into it.</extracomment>
        <translation>Entpacken nach...</translation>
    </message>
</context>
<context>
    <name>DragOut</name>
    <message>
        <source>  %1 item ready to drag</source>
        <extracomment>The status line; its two leading blanks are its margin. %1 is the count.</extracomment>
        <translation>  %1 Eintrag bereit zum Ziehen</translation>
    </message>
    <message>
        <source>  %1 items ready to drag</source>
        <translation>  %1 Einträge bereit zum Ziehen</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Editor program</source>
        <translation>Editor-Programm</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>&amp;Create a DeskTop Icon</source>
        <translation>&amp;Desktop-Symbol anlegen</translation>
    </message>
    <message>
        <source>Create a DeskTop Icon</source>
        <translation>Desktop-Symbol anlegen</translation>
    </message>
    <message>
        <source>&amp;Set Corvane Default</source>
        <translation>Corvane als &amp;Standard</translation>
    </message>
    <message>
        <source>Set Corvane Default</source>
        <translation>Corvane als Standard</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Find members</source>
        <translation>Einträge suchen</translation>
    </message>
    <message>
        <source>Part of a path, or a pattern with * and ?</source>
        <translation>Teil eines Pfads oder ein Muster mit * und ?</translation>
    </message>
    <message>
        <source>  %1 of %2 files shown</source>
        <extracomment>The status line while a find filters the list; its two leading blanks are its margin. %1 files of %2 are shown.</extracomment>
        <translation>  %1 von %2 Dateien angezeigt</translation>
    </message>
</context>
<context>
    <name>ModePage</name>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Methode</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>&amp;Ratio</source>
        <translation>&amp;Rate</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;CRC-32</source>
        <translation>&amp;CRC-32</translation>
    </message>
    <message>
        <source>&amp;EAs</source>
        <translation>&amp;EAs</translation>
    </message>
    <message>
        <source>&amp;ACLs</source>
        <translation>&amp;ACLs</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <extracomment>Mode 1 is the short listing (with EAs and ACLs), Mode 2 the long one.</extracomment>
        <translation>Modus 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Modus 2</translation>
    </message>
    <message>
        <source>Mode&amp;1</source>
        <translation>Modus&amp;1</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Modus1</translation>
    </message>
    <message>
        <source>Mode&amp;2</source>
        <translation>Modus&amp;2</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Modus2</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
</context>
<context>
    <name>Notebook</name>
    <message>
        <source>Options notebook</source>
        <translation>Optionen-Notizbuch</translation>
    </message>
    <message>
        <source>%1 page</source>
        <extracomment>The accessible name of a notebook page; %1 is the tab&apos;s text.</extracomment>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>OpenArchive</name>
    <message>
        <source>unreadable file</source>
        <translation>unlesbare Datei</translation>
    </message>
    <message>
        <source>File:
&quot;%1&quot;
 is arc type: &quot;%2&quot;
 </source>
        <translation>Datei:
„%1“
 ist vom Archivtyp: „%2“
 </translation>
    </message>
    <message>
        <source>
Error starting ListZip thread.</source>
        <translation>
Fehler beim Starten der Auflistung.</translation>
    </message>
    <message>
        <source>File:
&quot;%1&quot;
 is one of %2 parts of a split file.
 Join the parts to open the archive they make.
 </source>
        <extracomment>A box&apos;s text; %1 is the file opened, %2 the number of parts found.</extracomment>
        <translation>Datei:
„%1“
 ist einer von %2 Teilen einer aufgeteilten Datei.
 Fügen Sie die Teile zusammen, um das Archiv zu öffnen, das sie bilden.
 </translation>
    </message>
    <message>
        <source>File:
&quot;%1&quot;
 is one part of an archive split into parts, which UnZip cannot read as they are.
 Join the parts to open the archive they make.
 </source>
        <extracomment>A box&apos;s text; %1 is the file opened, one part of a set made by zip -s.</extracomment>
        <translation>Datei:
„%1“
 ist ein Teil eines aufgeteilten Archivs, dessen Teile UnZip so nicht lesen kann.
 Fügen Sie die Teile zusammen, um das Archiv zu öffnen, das sie bilden.
 </translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Corvane - Open Zipfile   </source>
        <extracomment>The Open dialog&apos;s title; its three trailing blanks are part of it.</extracomment>
        <translation>Corvane - Zip-Archiv öffnen   </translation>
    </message>
    <message>
        <source>&lt;Zip Files&gt;</source>
        <translation>&lt;Zip-Archive&gt;</translation>
    </message>
    <message>
        <source>&lt;All Files&gt;</source>
        <translation>&lt;Alle Dateien&gt;</translation>
    </message>
    <message>
        <source>Open Zipfile</source>
        <translation>Zip-Archiv öffnen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Zip filename</source>
        <translation>Name des Zip-Archivs</translation>
    </message>
    <message>
        <source>Error accessing: 
&quot;%1&quot;.
 </source>
        <translation>Fehler beim Zugriff auf: 
„%1“.
 </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Corvane - Options</source>
        <translation>Corvane - Optionen</translation>
    </message>
    <message>
        <source>
Error NB1.
 </source>
        <translation>
Fehler NB1.
 </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>the settings file %1 could not be read; it is kept as %2, and a new one is written at the end.</source>
        <extracomment>Printed on standard error at start; %1 is the settings file, %2 the name it was moved to.</extracomment>
        <translation>die Einstellungsdatei %1 konnte nicht gelesen werden; sie wird als %2 aufbewahrt, und am Ende wird eine neue geschrieben.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Corvane Big Oooops</source>
        <translation>Corvane – schwerer Fehler</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Testing</source>
        <extracomment>The progress bar&apos;s name for a screen reader while an archive is tested.</extracomment>
        <translation>Wird getestet</translation>
    </message>
    <message>
        <source>Opening</source>
        <extracomment>The progress bar&apos;s name for a screen reader while an archive is opened.</extracomment>
        <translation>Wird geöffnet</translation>
    </message>
    <message>
        <source>Extracting to view</source>
        <extracomment>The progress bar&apos;s name while a member is extracted to be viewed.</extracomment>
        <translation>Wird zum Ansehen entpackt</translation>
    </message>
    <message>
        <source>Extracting</source>
        <extracomment>The progress bar&apos;s name for a screen reader while members are extracted.</extracomment>
        <translation>Wird entpackt</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>Beside the progress bar; %1 is a number of seconds.</extracomment>
        <translation>noch %1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s left</source>
        <extracomment>Beside the progress bar; %1 is minutes, %2 seconds.</extracomment>
        <translation>noch %1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min left</source>
        <extracomment>Beside the progress bar; %1 is hours, %2 minutes.</extracomment>
        <translation>noch %1 h %2 min</translation>
    </message>
    <message>
        <source>%1 entries/s</source>
        <extracomment>Beside the progress bar of an open; %1 is the number of entries read a second.</extracomment>
        <translation>%1 Einträge/s</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>Beside the progress bar; %1 is an amount of data in the locale&apos;s units, such as &quot;12.3 MB&quot;, read a second.</extracomment>
        <translation>%1/s</translation>
    </message>
</context>
<context>
    <name>SelectEditorDialog</name>
    <message>
        <source>Corvane - Select Editor</source>
        <translation>Corvane - Editor wählen</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>
Cannot locate unzip !</source>
        <translation>
unzip wurde nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>WindowJobs</name>
    <message>
        <source>
Extract selected thread!
 </source>
        <translation>
Das Entpacken der ausgewählten Dateien ließ sich nicht starten!
 </translation>
    </message>
    <message>
        <source>
Extract all thread!</source>
        <translation>
Das Entpacken aller Dateien ließ sich nicht starten!</translation>
    </message>
    <message>
        <source>
Repaired a copy of:
&quot;%1&quot;

 %2 members recovered into:
&quot;%3&quot;
 </source>
        <extracomment>A box&apos;s text after a repaired copy opened; %1 is the damaged archive, %2 the number of members zip recovered, %3 the copy&apos;s path.</extracomment>
        <translation>
Reparierte Kopie von:
„%1“

 %2 Einträge wiederhergestellt in:
„%3“
 </translation>
    </message>
</context>
<context>
    <name>WindowSink</name>
    <message>
        <source>&amp;Repair a copy</source>
        <extracomment>The button of a box about a damaged archive: zip makes a repaired copy of it.</extracomment>
        <translation>Kopie &amp;reparieren</translation>
    </message>
    <message>
        <source>&amp;Join the parts</source>
        <extracomment>The button of a box about one part of a split archive: the parts are joined.</extracomment>
        <translation>Teile &amp;zusammenfügen</translation>
    </message>
</context>
<context>
    <name>WorkFolder</name>
    <message>
        <source>Error creating temp working directory.
&quot;%1&quot;
 </source>
        <translation>Fehler beim Anlegen des temporären Arbeitsordners.
„%1“
 </translation>
    </message>
    <message>
        <source>Error accessing: 
&quot;%1&quot;
 </source>
        <translation>Fehler beim Zugriff auf: 
„%1“
 </translation>
    </message>
</context>
<context>
    <name>batch::Extraction</name>
    <message>
        <source>Cannot move &quot;%1&quot; into place</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the file or folder an extraction could not move to its place.</extracomment>
        <translation>„%1“ kann nicht an den Zielort verschoben werden</translation>
    </message>
</context>
<context>
    <name>batch::Progress</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>How much of an extraction is done; %1 and %2 are amounts, as &quot;12.3 MB of 40.0 MB&quot;.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The rate of an extraction; %1 is an amount, as &quot;3.4 MB&quot;.</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time an extraction still needs; %1 is minutes and seconds, as &quot;0:05&quot;.</extracomment>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>batch::Start</name>
    <message>
        <source>--extract-ask needs a display; use --extract-to DIR</source>
        <extracomment>Without a display there is no folder dialog to choose the target in.</extracomment>
        <translation>--extract-ask benötigt eine grafische Anzeige; verwenden Sie --extract-to DIR</translation>
    </message>
    <message>
        <source>Extract To</source>
        <extracomment>The caption of the folder dialog of &quot;Extract To...&quot;.</extracomment>
        <translation>Entpacken nach</translation>
    </message>
</context>
<context>
    <name>batch::Terminal</name>
    <message>
        <source>Wrong password. Password for &quot;%1&quot; in %2: </source>
        <extracomment>Asked at the terminal after a wrong password; %1 is the member, %2 the archive.</extracomment>
        <translation>Falsches Passwort. Passwort für „%1“ in %2: </translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>Asked at the terminal; %1 is the archive.</extracomment>
        <translation>Passwort für %1: </translation>
    </message>
    <message>
        <source>Password for &quot;%1&quot; in %2: </source>
        <extracomment>Asked at the terminal; %1 is the member, %2 the archive.</extracomment>
        <translation>Passwort für „%1“ in %2: </translation>
    </message>
</context>
<context>
    <name>batch::Window</name>
    <message>
        <source>Not everything of &quot;%1&quot; was extracted:</source>
        <extracomment>The first line of the one box after an extraction from the file manager or the command line; %1 is the archive. The failures follow, one by one.</extracomment>
        <translation>Nicht alles aus „%1“ wurde entpackt:</translation>
    </message>
    <message>
        <source>Extracted</source>
        <extracomment>The accessible name of the progress bar of an extraction.</extracomment>
        <translation>Entpackt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops an extraction and removes what it made.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <extracomment>The progress window&apos;s line naming the archive; %1 is its file name.</extracomment>
        <translation>„%1“ wird entpackt</translation>
    </message>
</context>
<context>
    <name>dialogs::ExtractDialog</name>
    <message>
        <source>Error accessing: 
&quot;%1&quot;
 </source>
        <translation>Fehler beim Zugriff auf: 
„%1“
 </translation>
    </message>
    <message>
        <source>Corvane - Extract Zipfile</source>
        <translation>Corvane - Zip-Archiv entpacken</translation>
    </message>
    <message>
        <source>Extract to:</source>
        <translation>Entpacken nach:</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Entpacken nach</translation>
    </message>
    <message>
        <source>Extract Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Selected files</source>
        <translation>&amp;Ausgewählte Dateien</translation>
    </message>
    <message>
        <source>Selected files</source>
        <translation>Ausgewählte Dateien</translation>
    </message>
    <message>
        <source>&amp;All files</source>
        <translation>A&amp;lle Dateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>&amp;Folder names</source>
        <translation>&amp;Ordnernamen</translation>
    </message>
    <message>
        <source>Folder names</source>
        <translation>Ordnernamen</translation>
    </message>
    <message>
        <source>&amp;Check out</source>
        <extracomment>After the extraction, the target folder opens in the file manager.</extracomment>
        <translation>Ordner ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Check out</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>S&amp;ource folder</source>
        <translation>&amp;Quellordner</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Quellordner</translation>
    </message>
    <message>
        <source>Folder         Drive</source>
        <extracomment>The heading over the folder list and the drive list beside it; the blanks set &quot;Drive&quot; over the drive list.</extracomment>
        <translation>Ordner         Laufwerk</translation>
    </message>
    <message>
        <source>Folder and drive</source>
        <translation>Ordner und Laufwerk</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Aktueller Ordner</translation>
    </message>
    <message>
        <source>E&amp;xtract</source>
        <translation>&amp;Entpacken</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Entpacken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error accessing: 
&quot;%1&quot;.
 </source>
        <translation>Fehler beim Zugriff auf: 
„%1“.
 </translation>
    </message>
    <message>
        <source>
No files selected.</source>
        <translation>
Keine Dateien ausgewählt.</translation>
    </message>
    <message>
        <source>Error accessing 
&quot;%1&quot;.
 </source>
        <translation>Fehler beim Zugriff auf 
„%1“.
 </translation>
    </message>
</context>
<context>
    <name>dialogs::NewFolderDialog</name>
    <message>
        <source>Zip File Name</source>
        <translation>Name des Zip-Archivs</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>New Folder Name</source>
        <translation>Name des neuen Ordners</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Directory:
&quot;%1&quot;
 already exists.
 </source>
        <translation>Ordner:
„%1“
 ist schon vorhanden.
 </translation>
    </message>
    <message>
        <source>Directory:
&quot;%1&quot;
 was not created.
 </source>
        <translation>Ordner:
„%1“
 wurde nicht angelegt.
 </translation>
    </message>
</context>
<context>
    <name>dialogs::PasswordDialog</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>The password was wrong.
</source>
        <translation>Das Passwort war falsch.
</translation>
    </message>
    <message>
        <source>Password for
&quot;%1&quot;</source>
        <translation>Passwort für
„%1“</translation>
    </message>
    <message>
        <source>
member
&quot;%1&quot;</source>
        <translation>
Eintrag
„%1“</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>engine::Encryption</name>
    <message>
        <source>Error: Opening &quot;%1&quot;</source>
        <extracomment>A box&apos;s text; %1 is the file zipinfo&apos;s lines were written to.</extracomment>
        <translation>Fehler beim Öffnen von „%1“</translation>
    </message>
</context>
<context>
    <name>engine::Extraction</name>
    <message>
        <source>  %1 files extracted to =&gt; &quot;%2&quot;</source>
        <extracomment>The status line after an extraction; %1 is the number of files, %2 the folder. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 Dateien entpackt nach =&gt; „%2“</translation>
    </message>
    <message>
        <source>  %1 file extracted to =&gt; &quot;%2&quot;</source>
        <extracomment>The status line after an extraction of one file or none; %1 is that number, %2 the folder. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 Datei entpackt nach =&gt; „%2“</translation>
    </message>
    <message>
        <source>  Stopped: %1</source>
        <extracomment>The status line of work the user stopped; %1 is what it showed before, such as &quot;12 files extracted to =&gt; ...&quot;.</extracomment>
        <translation>  Abgebrochen: %1</translation>
    </message>
    <message>
        <source>  Extracting - &quot;%1&quot;</source>
        <extracomment>The status line while UnZip writes a member; %1 is the member&apos;s name.</extracomment>
        <translation>  Wird entpackt - „%1“</translation>
    </message>
    <message>
        <source>
UnZip kept asking for the password of
 &quot;%1&quot;
 and was stopped.
 </source>
        <extracomment>A box&apos;s text; %1 is the member&apos;s name.</extracomment>
        <translation>
UnZip fragte immer wieder nach dem Passwort für
 „%1“
 und wurde beendet.
 </translation>
    </message>
    <message>
        <source>Cannot write into &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the folder.</extracomment>
        <translation>In „%1“ kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>engine::KeptFiles</name>
    <message>
        <source>
This file was already in
 &quot;%1&quot;
 and was kept as it was:
</source>
        <extracomment>A box&apos;s text, before the name of one file an extraction left as it was; %1 is the folder extracted into.</extracomment>
        <translation>
Diese Datei war schon vorhanden in
 „%1“
 und wurde unverändert belassen:
</translation>
    </message>
    <message>
        <source>
%1 files were already in
 &quot;%2&quot;
 and were kept as they were:
</source>
        <extracomment>A box&apos;s text, before the names of the files an extraction left as they were; %1 is their number, %2 the folder extracted into.</extracomment>
        <translation>
%1 Dateien waren schon vorhanden in
 „%2“
 und wurden unverändert belassen:
</translation>
    </message>
    <message>
        <source> and %1 more, all named under Show Details.
</source>
        <extracomment>A box&apos;s text after the first ten names; %1 is how many more files there are.</extracomment>
        <translation> und %1 weitere; alle Namen stehen unter „Details einblenden“.
</translation>
    </message>
    <message>
        <source>
Keep both puts each new copy beside the old file as &quot;name (2)&quot;.
Replace puts the new copies in the old files&apos; places.
Leave drops the new copies.
 </source>
        <extracomment>The end of the box&apos;s text: what each of its buttons does with the archive&apos;s copies.</extracomment>
        <translation>
„Beide behalten“ legt jede neue Kopie als „Name (2)“ neben die alte Datei.
„Ersetzen“ setzt die neuen Kopien an die Stelle der alten Dateien.
„Belassen“ verwirft die neuen Kopien.
 </translation>
    </message>
    <message>
        <source>Keep both</source>
        <extracomment>A button of the box about files kept as they were: both the old file and the archive&apos;s copy stay, the copy under a numbered name.</extracomment>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>A button of the box about files kept as they were: the archive&apos;s copies replace them.</extracomment>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>A button of the box about files kept as they were: the archive&apos;s copies are dropped.</extracomment>
        <translation>Belassen</translation>
    </message>
    <message>
        <source>
Not replaced:
 &quot;%1&quot;
 A folder of that name is in its place.
 </source>
        <extracomment>A box&apos;s text; %1 is a file an extraction was to put in place of the old one.</extracomment>
        <translation>
Nicht ersetzt:
 „%1“
 An seiner Stelle befindet sich ein Ordner mit diesem Namen.
 </translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is a file.</extracomment>
        <translation>„%1“ kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>engine::Listing</name>
    <message>
        <source>  Stopped: %1 files listed</source>
        <extracomment>The status line of a listing the user stopped; %1 is the number of files listed.</extracomment>
        <translation>  Abgebrochen: %1 Dateien aufgelistet</translation>
    </message>
    <message>
        <source>  Accessing - &quot;%1&quot;</source>
        <extracomment>The status line while an archive is listed; %1 is the archive&apos;s path.</extracomment>
        <translation>  Wird gelesen - „%1“</translation>
    </message>
    <message>
        <source>  Sorting  %1 files</source>
        <extracomment>The status line while a long listing is taken in; %1 is the number of files.</extracomment>
        <translation>  %1 Dateien werden sortiert</translation>
    </message>
    <message>
        <source>
Opening list file.
 </source>
        <extracomment>A box&apos;s text: the file the totals were written to could not be read.</extracomment>
        <translation>
Fehler beim Öffnen der Listendatei.
 </translation>
    </message>
</context>
<context>
    <name>engine::Messages</name>
    <message>
        <source>Error accessing: 
&quot;%1&quot;
 </source>
        <extracomment>A box&apos;s text; %1 is the folder an extraction could not open or make.</extracomment>
        <translation>Fehler beim Zugriff auf: 
„%1“
 </translation>
    </message>
</context>
<context>
    <name>engine::Repair</name>
    <message>
        <source>  Repairing a copy of &quot;%1&quot;</source>
        <extracomment>The status line while zip repairs an archive; %1 is its path.</extracomment>
        <translation>  Eine Kopie von „%1“ wird repariert</translation>
    </message>
    <message>
        <source>  Joining the parts of &quot;%1&quot;</source>
        <extracomment>The status line while the parts of a split archive are joined; %1 is the part opened.</extracomment>
        <translation>  Die Teile von „%1“ werden zusammengefügt</translation>
    </message>
    <message>
        <source>  Repair stopped</source>
        <extracomment>The status line after the user stopped a repair.</extracomment>
        <translation>  Reparatur abgebrochen</translation>
    </message>
    <message>
        <source>  Joining stopped</source>
        <extracomment>The status line after the user stopped the joining of parts.</extracomment>
        <translation>  Zusammenfügen abgebrochen</translation>
    </message>
    <message>
        <source>
Cannot repair:
&quot;%1&quot;
</source>
        <extracomment>A box&apos;s first lines, followed by the reason; %1 is the archive&apos;s path.</extracomment>
        <translation>
Reparatur nicht möglich:
„%1“
</translation>
    </message>
    <message>
        <source>
Cannot join the parts of:
&quot;%1&quot;
</source>
        <extracomment>A box&apos;s first lines, followed by the reason; %1 is the set&apos;s last part.</extracomment>
        <translation>
Zusammenfügen der Teile nicht möglich:
„%1“
</translation>
    </message>
    <message>
        <source>
Repairing an archive or joining its parts needs the program zip (Info-ZIP Zip), which is not installed.
 Install the package &quot;zip&quot; and try again.
 </source>
        <extracomment>A box&apos;s text: repairing and joining archives is done by the program zip.</extracomment>
        <translation>
Zum Reparieren eines Archivs oder Zusammenfügen seiner Teile wird das Programm zip (Info-ZIP Zip) benötigt, das nicht installiert ist.
 Installieren Sie das Paket „zip“ und versuchen Sie es erneut.
 </translation>
    </message>
    <message>
        <source> ... and %1 more
</source>
        <extracomment>The last line of a long list of missing parts; %1 is the number not listed.</extracomment>
        <translation> ... und %1 weitere
</translation>
    </message>
    <message>
        <source>
Cannot join the parts of:
&quot;%1&quot;
 These parts are missing:
%2 </source>
        <extracomment>A box&apos;s text; %1 is the part opened, %2 the list of the parts not found, one a line.</extracomment>
        <translation>
Zusammenfügen der Teile nicht möglich:
„%1“
 Diese Teile fehlen:
%2 </translation>
    </message>
    <message>
        <source> zip asked for the part &quot;%1&quot;, which is not there.
 </source>
        <extracomment>Why zip could not finish: %1 is a part of a split set that is not there.</extracomment>
        <translation> zip verlangte den Teil „%1“, der nicht vorhanden ist.
 </translation>
    </message>
    <message>
        <source> zip had not finished after %1 s and was stopped.
 </source>
        <extracomment>Why zip could not finish: %1 is the number of seconds it was given.</extracomment>
        <translation> zip war nach %1 s nicht fertig und wurde beendet.
 </translation>
    </message>
    <message>
        <source> zip made a joined copy shorter than the parts: some members span too many parts for this zip.
 </source>
        <extracomment>Why a join failed: zip made a copy with far fewer bytes than the parts hold.</extracomment>
        <translation> zip hat eine zusammengefügte Kopie erstellt, die kürzer ist als die Teile: Manche Einträge erstrecken sich über zu viele Teile für dieses zip.
 </translation>
    </message>
    <message>
        <source> zip: %1
 </source>
        <extracomment>Why zip could not finish: %1 is zip&apos;s own last words.</extracomment>
        <translation> zip: %1
 </translation>
    </message>
    <message>
        <source> zip found no member it could recover.
 </source>
        <extracomment>Why a repair made nothing: zip found no member in the archive&apos;s bytes.</extracomment>
        <translation> zip fand keinen Eintrag, den es wiederherstellen konnte.
 </translation>
    </message>
    <message>
        <source>
Cannot join the parts of:
&quot;%1&quot;
 &quot;%2&quot;: %3 (rc = %4)
 </source>
        <extracomment>A box&apos;s text; %1 is the part opened, %2 the file that could not be read or written, %3 the system&apos;s reason and %4 its number.</extracomment>
        <translation>
Zusammenfügen der Teile nicht möglich:
„%1“
 „%2“: %3 (rc = %4)
 </translation>
    </message>
</context>
<context>
    <name>engine::Space</name>
    <message>
        <source>kB</source>
        <extracomment>Units of a size in a box that says an extraction does not fit.</extracomment>
        <translation>kB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A size below a kilobyte; %1 is the number of bytes.</extracomment>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>
Not extracted into
&quot;%1&quot;:
 it needs %2, %3 free on %4.
 </source>
        <extracomment>A box&apos;s text when an extraction would not fit: nothing was written. %1 is the folder, %2 the size of what would be extracted, %3 the free space, %4 the root folder of that file system, as in &quot;needs 12.3 GB, 4.1 GB free on /home&quot;.</extracomment>
        <translation>
Nicht entpackt nach
„%1“:
 Benötigt werden %2, auf %4 sind nur %3 frei.
 </translation>
    </message>
</context>
<context>
    <name>engine::Test</name>
    <message>
        <source>failed</source>
        <extracomment>A member&apos;s test that UnZip gave no reason for, in the list of failures.</extracomment>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>  %1 file tested</source>
        <extracomment>The status line while an archive is tested; %1 is the number of files tested (one). The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 Datei getestet</translation>
    </message>
    <message>
        <source>  %1 files tested</source>
        <extracomment>The status line while an archive is tested; %1 is the number of files tested. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 Dateien getestet</translation>
    </message>
    <message>
        <source>
No errors detected in %1 file
 </source>
        <extracomment>A box&apos;s text after a clean test of one file; %1 is that number.</extracomment>
        <translation>
Keine Fehler in %1 Datei gefunden
 </translation>
    </message>
    <message>
        <source>
No errors detected in %1 files
 </source>
        <extracomment>A box&apos;s text after a clean test; %1 is the number of files tested.</extracomment>
        <translation>
Keine Fehler in %1 Dateien gefunden
 </translation>
    </message>
    <message>
        <source>
Errors detected in
&quot;%1&quot;:
</source>
        <extracomment>A box&apos;s first line over UnZip&apos;s reasons; %1 is the archive&apos;s path.</extracomment>
        <translation>
Fehler gefunden in
„%1“:
</translation>
    </message>
    <message>
        <source>
Errors detected in %1 of %2 file:
</source>
        <extracomment>A box&apos;s first line over the failed member; %1 is the number that failed, %2 the number of files tested (one).</extracomment>
        <translation>
Fehler in %1 von %2 Datei gefunden:
</translation>
    </message>
    <message>
        <source>
Errors detected in %1 of %2 files:
</source>
        <extracomment>A box&apos;s first line over the failed members; %1 is the number that failed, %2 the number of files tested.</extracomment>
        <translation>
Fehler in %1 von %2 Dateien gefunden:
</translation>
    </message>
    <message>
        <source> ... and %1 more (Show Details...)
</source>
        <extracomment>The last line of a long list of failures; %1 is the number not listed, which the box&apos;s &quot;Show Details...&quot; button shows.</extracomment>
        <translation> ... und %1 weitere (Details einblenden...)
</translation>
    </message>
    <message>
        <source>UnZip ended by signal %1

</source>
        <extracomment>The end of a test report; %1 is the number of the signal that ended UnZip.</extracomment>
        <translation>UnZip wurde durch Signal %1 beendet

</translation>
    </message>
    <message>
        <source>encrypted with AES, which UnZip 6.0 cannot decrypt</source>
        <extracomment>Why a member was not tested, in the list of failures.</extracomment>
        <translation>mit AES verschlüsselt, das UnZip 6.0 nicht entschlüsseln kann</translation>
    </message>
</context>
<context>
    <name>engine::View</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the folder the copy of a member to view was to go in.</extracomment>
        <translation>Der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>filetype::Type</name>
    <message>
        <source>Unknown</source>
        <extracomment>The type a refusal names for a file of no kind it knows.</extracomment>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>look::EditMenu</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
</context>
<context>
    <name>mainwin::ClientWindow</name>
    <message>
        <source>Corvane main window</source>
        <translation>Corvane-Hauptfenster</translation>
    </message>
    <message>
        <source>  Click right mouse button for menu.</source>
        <extracomment>The status line before an archive is open; its two leading blanks are its margin.</extracomment>
        <translation>  Rechte Maustaste öffnet das Menü.</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Corvane menu</source>
        <translation>Corvane-Menü</translation>
    </message>
    <message>
        <source>Open &amp;Zipfile</source>
        <translation>&amp;Zip-Archiv öffnen</translation>
    </message>
    <message>
        <source>E&amp;xtract</source>
        <translation>&amp;Entpacken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Länge</translation>
    </message>
    <message>
        <source>&amp;Date-Time</source>
        <translation>&amp;Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Recall</source>
        <extracomment>The submenu of the last nine archives opened.</extracomment>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>S&amp;uchen...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>
Cannot locate:
 &quot;%1&quot;
 </source>
        <translation>
Nicht gefunden:
 „%1“
 </translation>
    </message>
    <message>
        <source>%1 is still busy. Exit %1?
</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 ist noch beschäftigt. %1 beenden?
</translation>
    </message>
</context>
<context>
    <name>mainwin::FileContainer</name>
    <message>
        <source>Archive members</source>
        <translation>Archiveinträge</translation>
    </message>
    <message>
        <source>Member names</source>
        <translation>Namen der Einträge</translation>
    </message>
    <message>
        <source>Member details</source>
        <translation>Angaben zu den Einträgen</translation>
    </message>
</context>
<context>
    <name>unzip::Exit</name>
    <message>
        <source>One or more warning errors were encountered. This includes zipfiles where one or more files was skipped due to unsupported compression method or encryption with an unknown password.</source>
        <translation>Es sind eine oder mehrere Warnungen aufgetreten. Dazu zählen Zip-Archive, in denen eine oder mehrere Dateien übersprungen wurden, weil ihre Kompressionsmethode nicht unterstützt wird oder sie mit einem unbekannten Passwort verschlüsselt sind.</translation>
    </message>
    <message>
        <source>A generic error in the zipfile format was detected. Processing may have completed successfully anyway; some broken zipfiles created by other archivers have simple work-arounds.</source>
        <translation>Im Format des Zip-Archivs wurde ein allgemeiner Fehler gefunden. Die Verarbeitung kann trotzdem erfolgreich abgeschlossen worden sein; für manche fehlerhaften Zip-Archive anderer Packprogramme gibt es einfache Abhilfen.</translation>
    </message>
    <message>
        <source>A severe error in the zipfile format was detected. Processing probably failed immediately.</source>
        <translation>Im Format des Zip-Archivs wurde ein schwerer Fehler gefunden. Die Verarbeitung ist vermutlich sofort fehlgeschlagen.</translation>
    </message>
    <message>
        <source>UnZip was unable to allocate memory for one or more buffers during program initialization.</source>
        <translation>UnZip konnte beim Programmstart keinen Speicher für einen oder mehrere Puffer belegen.</translation>
    </message>
    <message>
        <source>UnZip was unable to allocate memory or unable to obtain a tty (terminal) to read the decryption password(s).</source>
        <translation>UnZip konnte keinen Speicher belegen oder kein tty (Terminal) erhalten, um das Passwort bzw. die Passwörter zum Entschlüsseln zu lesen.</translation>
    </message>
    <message>
        <source>UnZip was unable to allocate memory during decompression to disk.</source>
        <translation>UnZip konnte beim Entpacken auf den Datenträger keinen Speicher belegen.</translation>
    </message>
    <message>
        <source>UnZip was unable to allocate memory during in-memory decompression.</source>
        <translation>UnZip konnte beim Entpacken im Arbeitsspeicher keinen Speicher belegen.</translation>
    </message>
    <message>
        <source>Invalid options were specified on the command line.</source>
        <translation>Auf der Befehlszeile wurden ungültige Optionen angegeben.</translation>
    </message>
    <message>
        <source>No matching files were found.</source>
        <translation>Es wurden keine passenden Dateien gefunden.</translation>
    </message>
    <message>
        <source>The disk is (or was) full during extraction.</source>
        <translation>Der Datenträger ist (oder war) beim Entpacken voll.</translation>
    </message>
    <message>
        <source>The end of the ZIP archive was encountered prematurely.</source>
        <translation>Das Ende des ZIP-Archivs wurde vorzeitig erreicht.</translation>
    </message>
    <message>
        <source>The user aborted UnZip prematurely with control-C (or similar)</source>
        <translation>Der Benutzer hat UnZip mit Strg+C (oder Ähnlichem) vorzeitig abgebrochen</translation>
    </message>
    <message>
        <source>Testing or extraction of one or more files failed due to unsupported compression methods or unsupported decryption.</source>
        <translation>Das Testen oder Entpacken einer oder mehrerer Dateien ist fehlgeschlagen, weil die Kompressionsmethode oder die Verschlüsselung nicht unterstützt wird.</translation>
    </message>
    <message>
        <source>No files were found due to bad decryption password(s). (If even one file is successfully processed,however,the exit status is 1.)</source>
        <translation>Wegen eines falschen Passworts bzw. falscher Passwörter wurden keine Dateien gefunden. (Wird jedoch auch nur eine Datei erfolgreich verarbeitet, ist der Exit-Code 1.)</translation>
    </message>
    <message>
        <source>UnZip Error: 
%1

Zip File:
&quot;%2&quot;

</source>
        <extracomment>A box&apos;s text; %1 explains UnZip&apos;s exit code, %2 is the archive&apos;s path.</extracomment>
        <translation>UnZip-Fehler: 
%1

Zip-Archiv:
„%2“

</translation>
    </message>
    <message>
        <source>UnZip Error: 
Unknown error: Error code = %1

Zip File:
&quot;%2&quot;

</source>
        <extracomment>A box&apos;s text; %1 is an exit code of UnZip that it does not document, %2 the archive&apos;s path.</extracomment>
        <translation>UnZip-Fehler: 
Unbekannter Fehler: Fehlercode = %1

Zip-Archiv:
„%2“

</translation>
    </message>
</context>
<context>
    <name>unzip::ExtractGuard</name>
    <message>
        <source>
Refused to extract:
 &quot;%1&quot;
 It would be written outside of
 &quot;%2&quot;
 </source>
        <extracomment>A box&apos;s text; %1 is the member&apos;s name, %2 the folder of the extraction.</extracomment>
        <translation>
Entpacken verweigert:
 „%1“
 Der Eintrag würde außerhalb dieses Ordners geschrieben:
 „%2“
 </translation>
    </message>
</context>
<context>
    <name>unzip::MemberFailure</name>
    <message>
        <source>
UnZip refused to extract:
 &quot;%1&quot;
 UnZip could not process it.
 </source>
        <extracomment>A box&apos;s text; %1 is the member&apos;s name.</extracomment>
        <translation>
UnZip hat das Entpacken verweigert:
 „%1“
 UnZip konnte den Eintrag nicht verarbeiten.
 </translation>
    </message>
    <message>
        <source>
UnZip refused to extract:
 &quot;%1&quot;
 UnZip: %2
 </source>
        <extracomment>A box&apos;s text; %1 is the member&apos;s name, %2 UnZip&apos;s own words about it.</extracomment>
        <translation>
UnZip hat das Entpacken verweigert:
 „%1“
 UnZip: %2
 </translation>
    </message>
    <message>
        <source>
Skipped:
 &quot;%1&quot;
 The password was wrong.
 </source>
        <extracomment>A box&apos;s text; %1 is the member&apos;s name.</extracomment>
        <translation>
Übersprungen:
 „%1“
 Das Passwort war falsch.
 </translation>
    </message>
    <message>
        <source>
Skipped:
 &quot;%1&quot;
 No password was given.
 </source>
        <extracomment>A box&apos;s text; %1 is the member&apos;s name.</extracomment>
        <translation>
Übersprungen:
 „%1“
 Es wurde kein Passwort angegeben.
 </translation>
    </message>
    <message>
        <source>
Cannot extract:
 &quot;%1&quot;
 It is encrypted with AES, which UnZip 6.0 cannot decrypt.
%2 </source>
        <extracomment>A box&apos;s text; %1 is the member&apos;s name, %2 a line that may suggest another program.</extracomment>
        <translation>
Entpacken nicht möglich:
 „%1“
 Der Eintrag ist mit AES verschlüsselt, das UnZip 6.0 nicht entschlüsseln kann.
%2 </translation>
    </message>
    <message>
        <source>
Cannot extract:
 &quot;%1&quot;
 UnZip: %2
 </source>
        <extracomment>A box&apos;s text; %1 is the member&apos;s name, %2 UnZip&apos;s own words about it.</extracomment>
        <translation>
Entpacken nicht möglich:
 „%1“
 UnZip: %2
 </translation>
    </message>
    <message>
        <source>
Not extracted:
 &quot;%1&quot;
 Its data are damaged: the CRC does not match.
 </source>
        <extracomment>A box&apos;s text; %1 is the member&apos;s name.</extracomment>
        <translation>
Nicht entpackt:
 „%1“
 Die Daten sind beschädigt: Die CRC-Prüfsumme stimmt nicht überein.
 </translation>
    </message>
    <message>
        <source>
Not extracted:
 &quot;%1&quot;
 Its compressed data are damaged or cut short.
 </source>
        <extracomment>A box&apos;s text; %1 is the member&apos;s name.</extracomment>
        <translation>
Nicht entpackt:
 „%1“
 Die komprimierten Daten sind beschädigt oder unvollständig.
 </translation>
    </message>
    <message>
        <source>
Cannot extract:
 &quot;%1&quot;
 It is %2.
%3 </source>
        <extracomment>A box&apos;s text; %1 is the member&apos;s name, %2 says how it is compressed and that UnZip cannot unpack it, %3 a line that may suggest another program.</extracomment>
        <translation>
Entpacken nicht möglich:
 „%1“
 Der Eintrag ist %2.
%3 </translation>
    </message>
    <message>
        <source>
UnZip stopped: members of this archive overlap one another.
 Such an archive, a &quot;zip bomb&quot;, is made to fill the disk.
 The members after the overlap were not extracted.
 </source>
        <extracomment>A box&apos;s text. UnZip stopped because members of the archive share the same data, which is how an archive is built to fill a disk (&quot;zip bomb&quot;).</extracomment>
        <translation>
UnZip hat abgebrochen: Einträge dieses Archivs überlappen sich.
 Ein solches Archiv, eine „Zip-Bombe“, soll den Datenträger füllen.
 Die Einträge nach der Überlappung wurden nicht entpackt.
 </translation>
    </message>
</context>
<context>
    <name>unzip::Methods</name>
    <message>
        <source>compressed with %1, which UnZip 6.0 cannot unpack</source>
        <extracomment>Why a member was not unpacked; %1 is a compression method, such as LZMA.</extracomment>
        <translation>mit %1 komprimiert, das UnZip 6.0 nicht entpacken kann</translation>
    </message>
    <message>
        <source> 7z x (from the package p7zip-full) can extract it.
</source>
        <extracomment>The line that suggests another program for members UnZip cannot unpack.</extracomment>
        <translation> 7z x (aus dem Paket p7zip-full) kann ihn entpacken.
</translation>
    </message>
</context>
<context>
    <name>unzip::Password</name>
    <message>
        <source>
The password is too long.
 UnZip reads passwords of at most 80 bytes.
 </source>
        <translation>
Das Passwort ist zu lang.
 UnZip liest Passwörter von höchstens 80 Byte.
 </translation>
    </message>
    <message>
        <source>
The password holds a line break or a NUL character.
 UnZip cannot read such a password.
 </source>
        <translation>
Das Passwort enthält einen Zeilenumbruch oder ein NUL-Zeichen.
 UnZip kann ein solches Passwort nicht lesen.
 </translation>
    </message>
</context>
<context>
    <name>unzip::Run</name>
    <message>
        <source>
%1 %2: %3 (rc = %4)
 </source>
        <extracomment>A box&apos;s text; %1 is what failed, such as &quot;Cannot start unzip&quot;, %2 a short tag that tells which run it was, %3 the system&apos;s reason and %4 its number.</extracomment>
        <translation>
%1 %2: %3 (rc = %4)
 </translation>
    </message>
    <message>
        <source>Cannot start unzip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>unzip kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>
Cannot wait for unzip: %1 (return code = %2)
 </source>
        <extracomment>A box&apos;s text; %1 is the system&apos;s reason, %2 its number.</extracomment>
        <translation>
Warten auf unzip nicht möglich: %1 (Rückgabewert = %2)
 </translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the file UnZip&apos;s output was to be written to.</extracomment>
        <translation>„%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the file UnZip&apos;s output is written to.</extracomment>
        <translation>„%1“ kann nicht geschlossen werden</translation>
    </message>
    <message>
        <source>Cannot read the output of unzip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>Die Ausgabe von unzip kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot open a terminal for unzip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>Für unzip kann kein Terminal geöffnet werden</translation>
    </message>
</context>
<context>
    <name>unzip::TestLines</name>
    <message>
        <source>no result</source>
        <extracomment>A member&apos;s result in a test report when UnZip&apos;s output ended before it gave one.</extracomment>
        <translation>kein Ergebnis</translation>
    </message>
</context>
<context>
    <name>unzip::Totals</name>
    <message>
        <source>  %1 %2 %3 bytes uncompressed, %4 bytes compressed:  %5</source>
        <extracomment>The status line after a listing. %1 is the number of files, %2 zipinfo&apos;s own word after its count, %3 and %4 the bytes of the members uncompressed and compressed, %5 the ratio. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 %2 %3 Byte unkomprimiert, %4 Byte komprimiert:  %5</translation>
    </message>
    <message>
        <source>  %1 files, %2 bytes uncompressed, %3 bytes compressed:  %4</source>
        <extracomment>The status line after a listing. %1 is the number of files, %2 and %3 the bytes of the members uncompressed and compressed, %4 the ratio. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 Dateien, %2 Byte unkomprimiert, %3 Byte komprimiert:  %4</translation>
    </message>
    <message>
        <source>  %1 file, %2 bytes uncompressed, %3 bytes compressed:  %4</source>
        <extracomment>The status line after a listing of one file; %1 is that number, %2 and %3 the bytes uncompressed and compressed, %4 the ratio.</extracomment>
        <translation>  %1 Datei, %2 Byte unkomprimiert, %3 Byte komprimiert:  %4</translation>
    </message>
</context>
<context>
    <name>unzip::Zip</name>
    <message>
        <source>Cannot start zip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>zip kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Cannot read the output of zip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>Die Ausgabe von zip kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>util::CodePage</name>
    <message>
        <source>Western DOS (&amp;850)</source>
        <translation>DOS Westeuropa (&amp;850)</translation>
    </message>
    <message>
        <source>US DOS (&amp;437)</source>
        <translation>DOS USA (&amp;437)</translation>
    </message>
    <message>
        <source>Central European DOS (8&amp;52)</source>
        <translation>DOS Mitteleuropa (8&amp;52)</translation>
    </message>
    <message>
        <source>Cyrillic DOS (8&amp;66)</source>
        <translation>DOS Kyrillisch (8&amp;66)</translation>
    </message>
    <message>
        <source>Greek DOS (&amp;737)</source>
        <translation>DOS Griechisch (&amp;737)</translation>
    </message>
    <message>
        <source>Windows Western (125&amp;2)</source>
        <translation>Windows Westeuropa (125&amp;2)</translation>
    </message>
    <message>
        <source>Windows Cyrillic (125&amp;1)</source>
        <translation>Windows Kyrillisch (125&amp;1)</translation>
    </message>
    <message>
        <source>&amp;ISO-8859-2 (Unix)</source>
        <translation>&amp;ISO-8859-2 (Unix)</translation>
    </message>
    <message>
        <source>&amp;KOI8-R (Unix)</source>
        <translation>&amp;KOI8-R (Unix)</translation>
    </message>
    <message>
        <source>&amp;Shift_JIS (Unix)</source>
        <translation>&amp;Shift_JIS (Unix)</translation>
    </message>
    <message>
        <source>
Refused to extract:
 &quot;%1&quot;
 Read in %2, its name is &quot;.&quot; or &quot;..&quot;, or holds &quot;/&quot; or a control character.
 </source>
        <extracomment>A box&apos;s text; %1 is the name as read in the code page, %2 the code page&apos;s name in the Code page menu.</extracomment>
        <translation>
Entpacken verweigert:
 „%1“
 In der Codepage %2 gelesen, lautet der Name „.“ oder „..“ oder enthält „/“ oder ein Steuerzeichen.
 </translation>
    </message>
</context>
</TS>
