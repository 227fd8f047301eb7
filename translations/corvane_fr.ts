<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutPage</name>
    <message>
        <source>About Corvane</source>
        <translation>À propos de Corvane</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Nom du programme</translation>
    </message>
    <message>
        <source>Corvane icon</source>
        <translation>Icône de Corvane</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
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
Lecture des données du profil.
</translation>
    </message>
    <message>
        <source>
Not enough memory.
</source>
        <translation>
Mémoire insuffisante.
</translation>
    </message>
    <message>
        <source>Desktop object &quot;%1&quot; not found.
 </source>
        <translation>Objet de bureau « %1 » introuvable.
 </translation>
    </message>
    <message>
        <source>
Error writing zip association data.
 </source>
        <translation>
Erreur lors de l&apos;écriture de l&apos;association Zip.
 </translation>
    </message>
</context>
<context>
    <name>CodePageMenu</name>
    <message>
        <source>Code &amp;page</source>
        <translation>Page de &amp;code</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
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
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option &apos;--extract-to&apos; needs a folder</source>
        <extracomment>A usage error: --extract-to was given without its folder.</extracomment>
        <translation>l&apos;option &apos;--extract-to&apos; demande un dossier</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot follow &apos;%2&apos;</source>
        <extracomment>A usage error; %1 and %2 are two of corvane&apos;s options.</extracomment>
        <translation>&apos;%1&apos; ne peut pas suivre &apos;%2&apos;</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for &apos;--subfolder&apos; (auto, always or never)</source>
        <extracomment>A usage error; %1 is what was given after --subfolder=. The three words auto, always and never are the option&apos;s values and stay as they are.</extracomment>
        <translation>valeur &apos;%1&apos; invalide pour &apos;--subfolder&apos; (auto, always ou never)</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what was given.</extracomment>
        <translation>option &apos;%1&apos; non reconnue</translation>
    </message>
    <message>
        <source>&apos;--subfolder&apos; goes with &apos;--extract-here&apos;, &apos;--extract-to&apos; or &apos;--extract-ask&apos;</source>
        <extracomment>A usage error: --subfolder was given without an extraction.</extracomment>
        <translation>&apos;--subfolder&apos; va avec &apos;--extract-here&apos;, &apos;--extract-to&apos; ou &apos;--extract-ask&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs an archive</source>
        <extracomment>A usage error; %1 is one of corvane&apos;s options.</extracomment>
        <translation>&apos;%1&apos; demande une archive</translation>
    </message>
    <message>
        <source>Usage: corvane [OPTION]... [[--] ARCHIVE...]
</source>
        <extracomment>The first line of the help and the line after a usage error. OPTION and ARCHIVE may be translated; the rest stays.</extracomment>
        <translation>Usage : corvane [OPTION]... [[--] ARCHIVE...]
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
        <translation>Affiche les membres d&apos;une archive ZIP dans une fenêtre, pour les voir et les
extraire ; Info-ZIP UnZip lit l&apos;archive.

  ARCHIVE    le chemin de l&apos;archive ZIP à ouvrir
  --         ce qui suit est l&apos;archive, même si cela commence par &apos;-&apos;
  --help     afficher cette aide et quitter
  --version  afficher la version et quitter

Extraire sans la fenêtre principale, une archive après l&apos;autre :
  --extract-here          dans le dossier qui contient chaque ARCHIVE
  --extract-to DOSSIER    dans DOSSIER (créé avec ses parents manquants)
  --extract-ask           dans un dossier choisi dans une boîte de dialogue
  --subfolder=auto|always|never
                          un nouveau dossier au nom de l&apos;archive : quand elle
                          contient plus d&apos;un élément de premier niveau (auto,
                          par défaut), toujours (always) ou jamais (never)
Un nom déjà pris n&apos;est jamais fusionné ni remplacé : le nouveau dossier ou
fichier reçoit le prochain nom libre, comme « photos (2) ». Sans affichage, la
progression et les échecs vont sur la sortie d&apos;erreur standard. Code de
sortie : 0 tout extrait, 1 certains membres ont échoué, 2 rien n&apos;a été fait ;
avec plusieurs archives, le pire compte.

Voir corvane(1) pour les fichiers qu&apos;il lit et écrit.
</translation>
    </message>
    <message>
        <source>cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>Printed when there is no display; DISPLAY and WAYLAND_DISPLAY are environment variables and stay as they are.</extracomment>
        <translation>impossible d&apos;ouvrir une fenêtre : ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</translation>
    </message>
    <message>
        <source>cannot open a window: DISPLAY is not set (QT_QPA_PLATFORM=%1)</source>
        <extracomment>Printed when Qt is to use X11 without a display; %1 is the value of QT_QPA_PLATFORM.</extracomment>
        <translation>impossible d&apos;ouvrir une fenêtre : DISPLAY n&apos;est pas défini (QT_QPA_PLATFORM=%1)</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
</context>
<context>
    <name>DesktopObject</name>
    <message>
        <source>Create Desktop Icon ?</source>
        <translation>Créer une icône sur le bureau ?</translation>
    </message>
    <message>
        <source>Extract Here</source>
        <extracomment>An action of Corvane&apos;s desktop entry: extract the chosen archives into the folder that holds each.</extracomment>
        <translation>Extraire ici</translation>
    </message>
    <message>
        <source>Extract To...</source>
        <extracomment>An action of Corvane&apos;s desktop entry: choose a folder, then extract the archives into it.</extracomment>
        <translation>Extraire vers...</translation>
    </message>
</context>
<context>
    <name>DragOut</name>
    <message>
        <source>  %1 item ready to drag</source>
        <extracomment>The status line; its two leading blanks are its margin. %1 is the count.</extracomment>
        <translation>  %1 élément prêt à être glissé</translation>
    </message>
    <message>
        <source>  %1 items ready to drag</source>
        <translation>  %1 éléments prêts à être glissés</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Editor program</source>
        <translation>Programme d&apos;édition</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Éditeur</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>&amp;Create a DeskTop Icon</source>
        <translation>&amp;Créer une icône de bureau</translation>
    </message>
    <message>
        <source>Create a DeskTop Icon</source>
        <translation>Créer une icône de bureau</translation>
    </message>
    <message>
        <source>&amp;Set Corvane Default</source>
        <translation>Corvane par &amp;défaut</translation>
    </message>
    <message>
        <source>Set Corvane Default</source>
        <translation>Corvane par défaut</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Find members</source>
        <translation>Rechercher des éléments</translation>
    </message>
    <message>
        <source>Part of a path, or a pattern with * and ?</source>
        <translation>Partie d&apos;un chemin, ou motif avec * et ?</translation>
    </message>
    <message>
        <source>  %1 of %2 files shown</source>
        <extracomment>The status line while a find filters the list; its two leading blanks are its margin. %1 files of %2 are shown.</extracomment>
        <translation>  %1 fichiers affichés sur %2</translation>
    </message>
</context>
<context>
    <name>ModePage</name>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Méthode</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>&amp;Ratio</source>
        <translation>Ta&amp;ux</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Heure</translation>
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
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Mode 2</translation>
    </message>
    <message>
        <source>Mode&amp;1</source>
        <translation>Mode&amp;1</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Mode1</translation>
    </message>
    <message>
        <source>Mode&amp;2</source>
        <translation>Mode&amp;2</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Mode2</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>Appli&amp;quer</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>Notebook</name>
    <message>
        <source>Options notebook</source>
        <translation>Carnet des options</translation>
    </message>
    <message>
        <source>%1 page</source>
        <extracomment>The accessible name of a notebook page; %1 is the tab&apos;s text.</extracomment>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>OpenArchive</name>
    <message>
        <source>unreadable file</source>
        <translation>fichier illisible</translation>
    </message>
    <message>
        <source>File:
&quot;%1&quot;
 is arc type: &quot;%2&quot;
 </source>
        <translation>Fichier :
« %1 »
 est du type d&apos;archive : « %2 »
 </translation>
    </message>
    <message>
        <source>
Error starting ListZip thread.</source>
        <translation>
Erreur au démarrage de la liste de l&apos;archive.</translation>
    </message>
    <message>
        <source>File:
&quot;%1&quot;
 is one of %2 parts of a split file.
 Join the parts to open the archive they make.
 </source>
        <extracomment>A box&apos;s text; %1 is the file opened, %2 the number of parts found.</extracomment>
        <translation>Fichier :
« %1 »
 est l&apos;une des %2 parties d&apos;un fichier fractionné.
 Assemblez les parties pour ouvrir l&apos;archive qu&apos;elles forment.
 </translation>
    </message>
    <message>
        <source>File:
&quot;%1&quot;
 is one part of an archive split into parts, which UnZip cannot read as they are.
 Join the parts to open the archive they make.
 </source>
        <extracomment>A box&apos;s text; %1 is the file opened, one part of a set made by zip -s.</extracomment>
        <translation>Fichier :
« %1 »
 est une partie d&apos;une archive fractionnée, qu&apos;UnZip ne peut pas lire en l&apos;état.
 Assemblez les parties pour ouvrir l&apos;archive qu&apos;elles forment.
 </translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Corvane - Open Zipfile   </source>
        <extracomment>The Open dialog&apos;s title; its three trailing blanks are part of it.</extracomment>
        <translation>Corvane - Ouvrir une archive Zip   </translation>
    </message>
    <message>
        <source>&lt;Zip Files&gt;</source>
        <translation>&lt;Archives Zip&gt;</translation>
    </message>
    <message>
        <source>&lt;All Files&gt;</source>
        <translation>&lt;Tous les fichiers&gt;</translation>
    </message>
    <message>
        <source>Open Zipfile</source>
        <translation>Ouvrir une archive Zip</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Zip filename</source>
        <translation>Nom de l&apos;archive Zip</translation>
    </message>
    <message>
        <source>Error accessing: 
&quot;%1&quot;.
 </source>
        <translation>Erreur d&apos;accès à : 
« %1 ».
 </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Corvane - Options</source>
        <translation>Corvane - Paramètres</translation>
    </message>
    <message>
        <source>
Error NB1.
 </source>
        <translation>
Erreur NB1.
 </translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>the settings file %1 could not be read; it is kept as %2, and a new one is written at the end.</source>
        <extracomment>Printed on standard error at start; %1 is the settings file, %2 the name it was moved to.</extracomment>
        <translation>le fichier de réglages %1 n&apos;a pas pu être lu ; il est conservé sous le nom %2, et un nouveau est écrit à la fin.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Corvane Big Oooops</source>
        <translation>Corvane – erreur grave</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Testing</source>
        <extracomment>The progress bar&apos;s name for a screen reader while an archive is tested.</extracomment>
        <translation>Test en cours</translation>
    </message>
    <message>
        <source>Opening</source>
        <extracomment>The progress bar&apos;s name for a screen reader while an archive is opened.</extracomment>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Extracting to view</source>
        <extracomment>The progress bar&apos;s name while a member is extracted to be viewed.</extracomment>
        <translation>Extraction pour affichage</translation>
    </message>
    <message>
        <source>Extracting</source>
        <extracomment>The progress bar&apos;s name for a screen reader while members are extracted.</extracomment>
        <translation>Extraction</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>Beside the progress bar; %1 is a number of seconds.</extracomment>
        <translation>%1 s restantes</translation>
    </message>
    <message>
        <source>%1 min %2 s left</source>
        <extracomment>Beside the progress bar; %1 is minutes, %2 seconds.</extracomment>
        <translation>%1 min %2 s restantes</translation>
    </message>
    <message>
        <source>%1 h %2 min left</source>
        <extracomment>Beside the progress bar; %1 is hours, %2 minutes.</extracomment>
        <translation>%1 h %2 min restantes</translation>
    </message>
    <message>
        <source>%1 entries/s</source>
        <extracomment>Beside the progress bar of an open; %1 is the number of entries read a second.</extracomment>
        <translation>%1 éléments/s</translation>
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
        <translation>Corvane - Choisir l&apos;éditeur</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>
Cannot locate unzip !</source>
        <translation>
Impossible de trouver unzip !</translation>
    </message>
</context>
<context>
    <name>WindowJobs</name>
    <message>
        <source>
Extract selected thread!
 </source>
        <translation>
Impossible de lancer l&apos;extraction des fichiers sélectionnés !
 </translation>
    </message>
    <message>
        <source>
Extract all thread!</source>
        <translation>
Impossible de lancer l&apos;extraction de tous les fichiers !</translation>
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
Copie réparée de :
« %1 »

 %2 éléments récupérés dans :
« %3 »
 </translation>
    </message>
</context>
<context>
    <name>WindowSink</name>
    <message>
        <source>&amp;Repair a copy</source>
        <extracomment>The button of a box about a damaged archive: zip makes a repaired copy of it.</extracomment>
        <translation>&amp;Réparer une copie</translation>
    </message>
    <message>
        <source>&amp;Join the parts</source>
        <extracomment>The button of a box about one part of a split archive: the parts are joined.</extracomment>
        <translation>&amp;Assembler les parties</translation>
    </message>
</context>
<context>
    <name>WorkFolder</name>
    <message>
        <source>Error creating temp working directory.
&quot;%1&quot;
 </source>
        <translation>Erreur lors de la création du dossier de travail temporaire.
« %1 »
 </translation>
    </message>
    <message>
        <source>Error accessing: 
&quot;%1&quot;
 </source>
        <translation>Erreur d&apos;accès à : 
« %1 »
 </translation>
    </message>
</context>
<context>
    <name>batch::Extraction</name>
    <message>
        <source>Cannot move &quot;%1&quot; into place</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the file or folder an extraction could not move to its place.</extracomment>
        <translation>Impossible de mettre « %1 » à sa place</translation>
    </message>
</context>
<context>
    <name>batch::Progress</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>How much of an extraction is done; %1 and %2 are amounts, as &quot;12.3 MB of 40.0 MB&quot;.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The rate of an extraction; %1 is an amount, as &quot;3.4 MB&quot;.</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time an extraction still needs; %1 is minutes and seconds, as &quot;0:05&quot;.</extracomment>
        <translation>Il reste %1</translation>
    </message>
</context>
<context>
    <name>batch::Start</name>
    <message>
        <source>--extract-ask needs a display; use --extract-to DIR</source>
        <extracomment>Without a display there is no folder dialog to choose the target in.</extracomment>
        <translation>--extract-ask nécessite un affichage graphique ; utilisez --extract-to DOSSIER</translation>
    </message>
    <message>
        <source>Extract To</source>
        <extracomment>The caption of the folder dialog of &quot;Extract To...&quot;.</extracomment>
        <translation>Extraire vers</translation>
    </message>
</context>
<context>
    <name>batch::Terminal</name>
    <message>
        <source>Wrong password. Password for &quot;%1&quot; in %2: </source>
        <extracomment>Asked at the terminal after a wrong password; %1 is the member, %2 the archive.</extracomment>
        <translation>Mot de passe incorrect. Mot de passe de « %1 » dans %2 : </translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>Asked at the terminal; %1 is the archive.</extracomment>
        <translation>Mot de passe de %1 : </translation>
    </message>
    <message>
        <source>Password for &quot;%1&quot; in %2: </source>
        <extracomment>Asked at the terminal; %1 is the member, %2 the archive.</extracomment>
        <translation>Mot de passe de « %1 » dans %2 : </translation>
    </message>
</context>
<context>
    <name>batch::Window</name>
    <message>
        <source>Not everything of &quot;%1&quot; was extracted:</source>
        <extracomment>The first line of the one box after an extraction from the file manager or the command line; %1 is the archive. The failures follow, one by one.</extracomment>
        <translation>L&apos;archive « %1 » n&apos;a pas été entièrement extraite :</translation>
    </message>
    <message>
        <source>Extracted</source>
        <extracomment>The accessible name of the progress bar of an extraction.</extracomment>
        <translation>Extrait</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops an extraction and removes what it made.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <extracomment>The progress window&apos;s line naming the archive; %1 is its file name.</extracomment>
        <translation>Extraction de « %1 »</translation>
    </message>
</context>
<context>
    <name>dialogs::ExtractDialog</name>
    <message>
        <source>Error accessing: 
&quot;%1&quot;
 </source>
        <translation>Erreur d&apos;accès à : 
« %1 »
 </translation>
    </message>
    <message>
        <source>Corvane - Extract Zipfile</source>
        <translation>Corvane - Extraire l&apos;archive Zip</translation>
    </message>
    <message>
        <source>Extract to:</source>
        <translation>Extraire vers :</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Extraire vers</translation>
    </message>
    <message>
        <source>Extract Options</source>
        <translation>Options d&apos;extraction</translation>
    </message>
    <message>
        <source>&amp;Selected files</source>
        <translation>Fichiers &amp;sélectionnés</translation>
    </message>
    <message>
        <source>Selected files</source>
        <translation>Fichiers sélectionnés</translation>
    </message>
    <message>
        <source>&amp;All files</source>
        <translation>&amp;Tous les fichiers</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>&amp;Folder names</source>
        <translation>Noms de &amp;dossiers</translation>
    </message>
    <message>
        <source>Folder names</source>
        <translation>Noms de dossiers</translation>
    </message>
    <message>
        <source>&amp;Check out</source>
        <extracomment>After the extraction, the target folder opens in the file manager.</extracomment>
        <translation>&amp;Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Check out</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>S&amp;ource folder</source>
        <translation>Dossier so&amp;urce</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Dossier source</translation>
    </message>
    <message>
        <source>Folder         Drive</source>
        <extracomment>The heading over the folder list and the drive list beside it; the blanks set &quot;Drive&quot; over the drive list.</extracomment>
        <translation>Dossier         Lecteur</translation>
    </message>
    <message>
        <source>Folder and drive</source>
        <translation>Dossier et lecteur</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Dossier actuel</translation>
    </message>
    <message>
        <source>E&amp;xtract</source>
        <translation>E&amp;xtraire</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extraire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error accessing: 
&quot;%1&quot;.
 </source>
        <translation>Erreur d&apos;accès à : 
« %1 ».
 </translation>
    </message>
    <message>
        <source>
No files selected.</source>
        <translation>
Aucun fichier sélectionné.</translation>
    </message>
    <message>
        <source>Error accessing 
&quot;%1&quot;.
 </source>
        <translation>Erreur d&apos;accès à 
« %1 ».
 </translation>
    </message>
</context>
<context>
    <name>dialogs::NewFolderDialog</name>
    <message>
        <source>Zip File Name</source>
        <translation>Nom de l&apos;archive Zip</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New Folder Name</source>
        <translation>Nom du nouveau dossier</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Directory:
&quot;%1&quot;
 already exists.
 </source>
        <translation>Dossier :
« %1 »
 existe déjà.
 </translation>
    </message>
    <message>
        <source>Directory:
&quot;%1&quot;
 was not created.
 </source>
        <translation>Dossier :
« %1 »
 n&apos;a pas été créé.
 </translation>
    </message>
</context>
<context>
    <name>dialogs::PasswordDialog</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>The password was wrong.
</source>
        <translation>Le mot de passe était incorrect.
</translation>
    </message>
    <message>
        <source>Password for
&quot;%1&quot;</source>
        <translation>Mot de passe de
« %1 »</translation>
    </message>
    <message>
        <source>
member
&quot;%1&quot;</source>
        <translation>
élément
« %1 »</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>engine::Encryption</name>
    <message>
        <source>Error: Opening &quot;%1&quot;</source>
        <extracomment>A box&apos;s text; %1 is the file zipinfo&apos;s lines were written to.</extracomment>
        <translation>Erreur : ouverture de « %1 »</translation>
    </message>
</context>
<context>
    <name>engine::Extraction</name>
    <message>
        <source>  %1 files extracted to =&gt; &quot;%2&quot;</source>
        <extracomment>The status line after an extraction; %1 is the number of files, %2 the folder. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 fichiers extraits vers =&gt; « %2 »</translation>
    </message>
    <message>
        <source>  %1 file extracted to =&gt; &quot;%2&quot;</source>
        <extracomment>The status line after an extraction of one file or none; %1 is that number, %2 the folder. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 fichier extrait vers =&gt; « %2 »</translation>
    </message>
    <message>
        <source>  Stopped: %1</source>
        <extracomment>The status line of work the user stopped; %1 is what it showed before, such as &quot;12 files extracted to =&gt; ...&quot;.</extracomment>
        <translation>  Arrêté : %1</translation>
    </message>
    <message>
        <source>  Extracting - &quot;%1&quot;</source>
        <extracomment>The status line while UnZip writes a member; %1 is the member&apos;s name.</extracomment>
        <translation>  Extraction - « %1 »</translation>
    </message>
    <message>
        <source>
UnZip kept asking for the password of
 &quot;%1&quot;
 and was stopped.
 </source>
        <extracomment>A box&apos;s text; %1 is the member&apos;s name.</extracomment>
        <translation>
UnZip redemandait sans cesse le mot de passe de
 « %1 »
 et a été arrêté.
 </translation>
    </message>
    <message>
        <source>Cannot write into &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the folder.</extracomment>
        <translation>Impossible d&apos;écrire dans « %1 »</translation>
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
Ce fichier se trouvait déjà dans
 « %1 »
 et a été conservé tel quel :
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
%1 fichiers se trouvaient déjà dans
 « %2 »
 et ont été conservés tels quels :
</translation>
    </message>
    <message>
        <source> and %1 more, all named under Show Details.
</source>
        <extracomment>A box&apos;s text after the first ten names; %1 is how many more files there are.</extracomment>
        <translation> et %1 de plus, tous listés sous Montrer les détails.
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
Garder les deux place chaque nouvelle copie à côté de l&apos;ancien fichier sous le nom « nom (2) ».
Remplacer met les nouvelles copies à la place des anciens fichiers.
Ignorer abandonne les nouvelles copies.
 </translation>
    </message>
    <message>
        <source>Keep both</source>
        <extracomment>A button of the box about files kept as they were: both the old file and the archive&apos;s copy stay, the copy under a numbered name.</extracomment>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>A button of the box about files kept as they were: the archive&apos;s copies replace them.</extracomment>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>A button of the box about files kept as they were: the archive&apos;s copies are dropped.</extracomment>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>
Not replaced:
 &quot;%1&quot;
 A folder of that name is in its place.
 </source>
        <extracomment>A box&apos;s text; %1 is a file an extraction was to put in place of the old one.</extracomment>
        <translation>
Non remplacé :
 « %1 »
 Un dossier de ce nom occupe sa place.
 </translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is a file.</extracomment>
        <translation>Impossible d&apos;écrire « %1 »</translation>
    </message>
</context>
<context>
    <name>engine::Listing</name>
    <message>
        <source>  Stopped: %1 files listed</source>
        <extracomment>The status line of a listing the user stopped; %1 is the number of files listed.</extracomment>
        <translation>  Arrêté : %1 fichiers listés</translation>
    </message>
    <message>
        <source>  Accessing - &quot;%1&quot;</source>
        <extracomment>The status line while an archive is listed; %1 is the archive&apos;s path.</extracomment>
        <translation>  Accès - « %1 »</translation>
    </message>
    <message>
        <source>  Sorting  %1 files</source>
        <extracomment>The status line while a long listing is taken in; %1 is the number of files.</extracomment>
        <translation>  Tri de %1 fichiers</translation>
    </message>
    <message>
        <source>
Opening list file.
 </source>
        <extracomment>A box&apos;s text: the file the totals were written to could not be read.</extracomment>
        <translation>
Impossible d&apos;ouvrir le fichier de liste.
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
        <translation>Erreur d&apos;accès à : 
« %1 »
 </translation>
    </message>
</context>
<context>
    <name>engine::Repair</name>
    <message>
        <source>  Repairing a copy of &quot;%1&quot;</source>
        <extracomment>The status line while zip repairs an archive; %1 is its path.</extracomment>
        <translation>  Réparation d&apos;une copie de « %1 »</translation>
    </message>
    <message>
        <source>  Joining the parts of &quot;%1&quot;</source>
        <extracomment>The status line while the parts of a split archive are joined; %1 is the part opened.</extracomment>
        <translation>  Assemblage des parties de « %1 »</translation>
    </message>
    <message>
        <source>  Repair stopped</source>
        <extracomment>The status line after the user stopped a repair.</extracomment>
        <translation>  Réparation arrêtée</translation>
    </message>
    <message>
        <source>  Joining stopped</source>
        <extracomment>The status line after the user stopped the joining of parts.</extracomment>
        <translation>  Assemblage arrêté</translation>
    </message>
    <message>
        <source>
Cannot repair:
&quot;%1&quot;
</source>
        <extracomment>A box&apos;s first lines, followed by the reason; %1 is the archive&apos;s path.</extracomment>
        <translation>
Impossible de réparer :
« %1 »
</translation>
    </message>
    <message>
        <source>
Cannot join the parts of:
&quot;%1&quot;
</source>
        <extracomment>A box&apos;s first lines, followed by the reason; %1 is the set&apos;s last part.</extracomment>
        <translation>
Impossible d&apos;assembler les parties de :
« %1 »
</translation>
    </message>
    <message>
        <source>
Repairing an archive or joining its parts needs the program zip (Info-ZIP Zip), which is not installed.
 Install the package &quot;zip&quot; and try again.
 </source>
        <extracomment>A box&apos;s text: repairing and joining archives is done by the program zip.</extracomment>
        <translation>
La réparation d&apos;une archive ou l&apos;assemblage de ses parties nécessite le programme zip (Info-ZIP Zip), qui n&apos;est pas installé.
 Installez le paquet « zip » et réessayez.
 </translation>
    </message>
    <message>
        <source> ... and %1 more
</source>
        <extracomment>The last line of a long list of missing parts; %1 is the number not listed.</extracomment>
        <translation> ... et %1 de plus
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
Impossible d&apos;assembler les parties de :
« %1 »
 Ces parties sont manquantes :
%2 </translation>
    </message>
    <message>
        <source> zip asked for the part &quot;%1&quot;, which is not there.
 </source>
        <extracomment>Why zip could not finish: %1 is a part of a split set that is not there.</extracomment>
        <translation> zip a demandé la partie « %1 », qui est absente.
 </translation>
    </message>
    <message>
        <source> zip had not finished after %1 s and was stopped.
 </source>
        <extracomment>Why zip could not finish: %1 is the number of seconds it was given.</extracomment>
        <translation> zip n&apos;avait pas terminé au bout de %1 s et a été arrêté.
 </translation>
    </message>
    <message>
        <source> zip made a joined copy shorter than the parts: some members span too many parts for this zip.
 </source>
        <extracomment>Why a join failed: zip made a copy with far fewer bytes than the parts hold.</extracomment>
        <translation> zip a produit une copie assemblée plus courte que les parties : certains éléments s&apos;étendent sur trop de parties pour cette version de zip.
 </translation>
    </message>
    <message>
        <source> zip: %1
 </source>
        <extracomment>Why zip could not finish: %1 is zip&apos;s own last words.</extracomment>
        <translation> zip : %1
 </translation>
    </message>
    <message>
        <source> zip found no member it could recover.
 </source>
        <extracomment>Why a repair made nothing: zip found no member in the archive&apos;s bytes.</extracomment>
        <translation> zip n&apos;a trouvé aucun élément à récupérer.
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
Impossible d&apos;assembler les parties de :
« %1 »
 « %2 » : %3 (rc = %4)
 </translation>
    </message>
</context>
<context>
    <name>engine::Space</name>
    <message>
        <source>kB</source>
        <extracomment>Units of a size in a box that says an extraction does not fit.</extracomment>
        <translation>ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>To</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A size below a kilobyte; %1 is the number of bytes.</extracomment>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>
Not extracted into
&quot;%1&quot;:
 it needs %2, %3 free on %4.
 </source>
        <extracomment>A box&apos;s text when an extraction would not fit: nothing was written. %1 is the folder, %2 the size of what would be extracted, %3 the free space, %4 the root folder of that file system, as in &quot;needs 12.3 GB, 4.1 GB free on /home&quot;.</extracomment>
        <translation>
Non extrait dans
« %1 » :
 l&apos;extraction nécessite %2, %3 libres sur %4.
 </translation>
    </message>
</context>
<context>
    <name>engine::Test</name>
    <message>
        <source>failed</source>
        <extracomment>A member&apos;s test that UnZip gave no reason for, in the list of failures.</extracomment>
        <translation>échec</translation>
    </message>
    <message>
        <source>  %1 file tested</source>
        <extracomment>The status line while an archive is tested; %1 is the number of files tested (one). The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 fichier testé</translation>
    </message>
    <message>
        <source>  %1 files tested</source>
        <extracomment>The status line while an archive is tested; %1 is the number of files tested. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 fichiers testés</translation>
    </message>
    <message>
        <source>
No errors detected in %1 file
 </source>
        <extracomment>A box&apos;s text after a clean test of one file; %1 is that number.</extracomment>
        <translation>
Aucune erreur détectée dans %1 fichier
 </translation>
    </message>
    <message>
        <source>
No errors detected in %1 files
 </source>
        <extracomment>A box&apos;s text after a clean test; %1 is the number of files tested.</extracomment>
        <translation>
Aucune erreur détectée dans %1 fichiers
 </translation>
    </message>
    <message>
        <source>
Errors detected in
&quot;%1&quot;:
</source>
        <extracomment>A box&apos;s first line over UnZip&apos;s reasons; %1 is the archive&apos;s path.</extracomment>
        <translation>
Erreurs détectées dans
« %1 » :
</translation>
    </message>
    <message>
        <source>
Errors detected in %1 of %2 file:
</source>
        <extracomment>A box&apos;s first line over the failed member; %1 is the number that failed, %2 the number of files tested (one).</extracomment>
        <translation>
Erreurs détectées dans %1 fichier sur %2 :
</translation>
    </message>
    <message>
        <source>
Errors detected in %1 of %2 files:
</source>
        <extracomment>A box&apos;s first line over the failed members; %1 is the number that failed, %2 the number of files tested.</extracomment>
        <translation>
Erreurs détectées dans %1 des %2 fichiers :
</translation>
    </message>
    <message>
        <source> ... and %1 more (Show Details...)
</source>
        <extracomment>The last line of a long list of failures; %1 is the number not listed, which the box&apos;s &quot;Show Details...&quot; button shows.</extracomment>
        <translation> ... et %1 de plus (Montrer les détails...)
</translation>
    </message>
    <message>
        <source>UnZip ended by signal %1

</source>
        <extracomment>The end of a test report; %1 is the number of the signal that ended UnZip.</extracomment>
        <translation>UnZip a été arrêté par le signal %1

</translation>
    </message>
    <message>
        <source>encrypted with AES, which UnZip 6.0 cannot decrypt</source>
        <extracomment>Why a member was not tested, in the list of failures.</extracomment>
        <translation>chiffré en AES, qu&apos;UnZip 6.0 ne sait pas déchiffrer</translation>
    </message>
</context>
<context>
    <name>engine::View</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the folder the copy of a member to view was to go in.</extracomment>
        <translation>Impossible de créer le dossier « %1 »</translation>
    </message>
</context>
<context>
    <name>filetype::Type</name>
    <message>
        <source>Unknown</source>
        <extracomment>The type a refusal names for a file of no kind it knows.</extracomment>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>look::EditMenu</name>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>mainwin::ClientWindow</name>
    <message>
        <source>Corvane main window</source>
        <translation>Fenêtre principale de Corvane</translation>
    </message>
    <message>
        <source>  Click right mouse button for menu.</source>
        <extracomment>The status line before an archive is open; its two leading blanks are its margin.</extracomment>
        <translation>  Cliquez avec le bouton droit pour le menu.</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d&apos;état</translation>
    </message>
    <message>
        <source>Corvane menu</source>
        <translation>Menu de Corvane</translation>
    </message>
    <message>
        <source>Open &amp;Zipfile</source>
        <translation>&amp;Ouvrir une archive Zip</translation>
    </message>
    <message>
        <source>E&amp;xtract</source>
        <translation>E&amp;xtraire</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Longueur</translation>
    </message>
    <message>
        <source>&amp;Date-Time</source>
        <translation>&amp;Date et heure</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Recall</source>
        <extracomment>The submenu of the last nine archives opened.</extracomment>
        <translation>&amp;Récents</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>T&amp;ester</translation>
    </message>
    <message>
        <source>
Cannot locate:
 &quot;%1&quot;
 </source>
        <translation>
Introuvable :
 « %1 »
 </translation>
    </message>
    <message>
        <source>%1 is still busy. Exit %1?
</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 est encore occupé. Quitter %1 ?
</translation>
    </message>
</context>
<context>
    <name>mainwin::FileContainer</name>
    <message>
        <source>Archive members</source>
        <translation>Éléments de l&apos;archive</translation>
    </message>
    <message>
        <source>Member names</source>
        <translation>Noms des éléments</translation>
    </message>
    <message>
        <source>Member details</source>
        <translation>Détails des éléments</translation>
    </message>
</context>
<context>
    <name>unzip::Exit</name>
    <message>
        <source>One or more warning errors were encountered. This includes zipfiles where one or more files was skipped due to unsupported compression method or encryption with an unknown password.</source>
        <translation>Un ou plusieurs avertissements ont été émis. Cela comprend les archives Zip dont un ou plusieurs fichiers ont été ignorés en raison d&apos;une méthode de compression non prise en charge ou d&apos;un chiffrement avec un mot de passe inconnu.</translation>
    </message>
    <message>
        <source>A generic error in the zipfile format was detected. Processing may have completed successfully anyway; some broken zipfiles created by other archivers have simple work-arounds.</source>
        <translation>Une erreur générale a été détectée dans le format de l&apos;archive Zip. Le traitement a néanmoins pu aboutir ; pour certaines archives Zip défectueuses créées par d&apos;autres programmes d&apos;archivage, il existe des solutions de contournement simples.</translation>
    </message>
    <message>
        <source>A severe error in the zipfile format was detected. Processing probably failed immediately.</source>
        <translation>Une erreur grave a été détectée dans le format de l&apos;archive Zip. Le traitement a probablement échoué immédiatement.</translation>
    </message>
    <message>
        <source>UnZip was unable to allocate memory for one or more buffers during program initialization.</source>
        <translation>UnZip n&apos;a pas pu allouer de mémoire pour un ou plusieurs tampons lors de l&apos;initialisation du programme.</translation>
    </message>
    <message>
        <source>UnZip was unable to allocate memory or unable to obtain a tty (terminal) to read the decryption password(s).</source>
        <translation>UnZip n&apos;a pas pu allouer de mémoire ou obtenir un tty (terminal) pour lire le ou les mots de passe de déchiffrement.</translation>
    </message>
    <message>
        <source>UnZip was unable to allocate memory during decompression to disk.</source>
        <translation>UnZip n&apos;a pas pu allouer de mémoire lors de la décompression sur le disque.</translation>
    </message>
    <message>
        <source>UnZip was unable to allocate memory during in-memory decompression.</source>
        <translation>UnZip n&apos;a pas pu allouer de mémoire lors de la décompression en mémoire.</translation>
    </message>
    <message>
        <source>Invalid options were specified on the command line.</source>
        <translation>Des options non valides ont été indiquées sur la ligne de commande.</translation>
    </message>
    <message>
        <source>No matching files were found.</source>
        <translation>Aucun fichier correspondant n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>The disk is (or was) full during extraction.</source>
        <translation>Le disque est (ou était) plein pendant l&apos;extraction.</translation>
    </message>
    <message>
        <source>The end of the ZIP archive was encountered prematurely.</source>
        <translation>La fin de l&apos;archive ZIP a été atteinte prématurément.</translation>
    </message>
    <message>
        <source>The user aborted UnZip prematurely with control-C (or similar)</source>
        <translation>L&apos;utilisateur a interrompu UnZip prématurément avec Ctrl+C (ou équivalent)</translation>
    </message>
    <message>
        <source>Testing or extraction of one or more files failed due to unsupported compression methods or unsupported decryption.</source>
        <translation>Le test ou l&apos;extraction d&apos;un ou plusieurs fichiers a échoué en raison de méthodes de compression ou de déchiffrement non prises en charge.</translation>
    </message>
    <message>
        <source>No files were found due to bad decryption password(s). (If even one file is successfully processed,however,the exit status is 1.)</source>
        <translation>Aucun fichier n&apos;a été trouvé en raison d&apos;un ou de plusieurs mots de passe de déchiffrement incorrects. (Toutefois, si un seul fichier est traité avec succès, le code de sortie est 1.)</translation>
    </message>
    <message>
        <source>UnZip Error: 
%1

Zip File:
&quot;%2&quot;

</source>
        <extracomment>A box&apos;s text; %1 explains UnZip&apos;s exit code, %2 is the archive&apos;s path.</extracomment>
        <translation>Erreur d&apos;UnZip : 
%1

Archive Zip :
« %2 »

</translation>
    </message>
    <message>
        <source>UnZip Error: 
Unknown error: Error code = %1

Zip File:
&quot;%2&quot;

</source>
        <extracomment>A box&apos;s text; %1 is an exit code of UnZip that it does not document, %2 the archive&apos;s path.</extracomment>
        <translation>Erreur d&apos;UnZip : 
Erreur inconnue : code d&apos;erreur = %1

Archive Zip :
« %2 »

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
Extraction refusée :
 « %1 »
 L&apos;élément serait écrit en dehors de
 « %2 »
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
UnZip a refusé d&apos;extraire :
 « %1 »
 UnZip n&apos;a pas pu traiter cet élément.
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
UnZip a refusé d&apos;extraire :
 « %1 »
 UnZip : %2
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
Ignoré :
 « %1 »
 Le mot de passe était incorrect.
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
Ignoré :
 « %1 »
 Aucun mot de passe n&apos;a été saisi.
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
Impossible d&apos;extraire :
 « %1 »
 L&apos;élément est chiffré en AES, qu&apos;UnZip 6.0 ne sait pas déchiffrer.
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
Impossible d&apos;extraire :
 « %1 »
 UnZip : %2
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
Non extrait :
 « %1 »
 Ses données sont endommagées : le CRC ne correspond pas.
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
Non extrait :
 « %1 »
 Ses données compressées sont endommagées ou tronquées.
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
Impossible d&apos;extraire :
 « %1 »
 L&apos;élément est %2.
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
UnZip s&apos;est arrêté : des éléments de cette archive se chevauchent.
 Une telle archive, une « bombe zip », est conçue pour remplir le disque.
 Les éléments situés après le chevauchement n&apos;ont pas été extraits.
 </translation>
    </message>
</context>
<context>
    <name>unzip::Methods</name>
    <message>
        <source>compressed with %1, which UnZip 6.0 cannot unpack</source>
        <extracomment>Why a member was not unpacked; %1 is a compression method, such as LZMA.</extracomment>
        <translation>compressé avec %1, qu&apos;UnZip 6.0 ne sait pas décompresser</translation>
    </message>
    <message>
        <source> 7z x (from the package p7zip-full) can extract it.
</source>
        <extracomment>The line that suggests another program for members UnZip cannot unpack.</extracomment>
        <translation> 7z x (du paquet p7zip-full) peut l&apos;extraire.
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
Le mot de passe est trop long.
 UnZip lit des mots de passe de 80 octets au plus.
 </translation>
    </message>
    <message>
        <source>
The password holds a line break or a NUL character.
 UnZip cannot read such a password.
 </source>
        <translation>
Le mot de passe contient un saut de ligne ou un caractère NUL.
 UnZip ne peut pas lire un tel mot de passe.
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
%1 %2 : %3 (rc = %4)
 </translation>
    </message>
    <message>
        <source>Cannot start unzip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>Impossible de démarrer unzip</translation>
    </message>
    <message>
        <source>
Cannot wait for unzip: %1 (return code = %2)
 </source>
        <extracomment>A box&apos;s text; %1 is the system&apos;s reason, %2 its number.</extracomment>
        <translation>
Impossible d&apos;attendre unzip : %1 (code de retour = %2)
 </translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the file UnZip&apos;s output was to be written to.</extracomment>
        <translation>Impossible de créer « %1 »</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the file UnZip&apos;s output is written to.</extracomment>
        <translation>Impossible de fermer « %1 »</translation>
    </message>
    <message>
        <source>Cannot read the output of unzip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>Impossible de lire la sortie d&apos;unzip</translation>
    </message>
    <message>
        <source>Cannot open a terminal for unzip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;ouvrir un terminal pour unzip</translation>
    </message>
</context>
<context>
    <name>unzip::TestLines</name>
    <message>
        <source>no result</source>
        <extracomment>A member&apos;s result in a test report when UnZip&apos;s output ended before it gave one.</extracomment>
        <translation>aucun résultat</translation>
    </message>
</context>
<context>
    <name>unzip::Totals</name>
    <message>
        <source>  %1 %2 %3 bytes uncompressed, %4 bytes compressed:  %5</source>
        <extracomment>The status line after a listing. %1 is the number of files, %2 zipinfo&apos;s own word after its count, %3 and %4 the bytes of the members uncompressed and compressed, %5 the ratio. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 %2 %3 octets non compressés, %4 octets compressés :  %5</translation>
    </message>
    <message>
        <source>  %1 files, %2 bytes uncompressed, %3 bytes compressed:  %4</source>
        <extracomment>The status line after a listing. %1 is the number of files, %2 and %3 the bytes of the members uncompressed and compressed, %4 the ratio. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 fichiers, %2 octets non compressés, %3 octets compressés :  %4</translation>
    </message>
    <message>
        <source>  %1 file, %2 bytes uncompressed, %3 bytes compressed:  %4</source>
        <extracomment>The status line after a listing of one file; %1 is that number, %2 and %3 the bytes uncompressed and compressed, %4 the ratio.</extracomment>
        <translation>  %1 fichier, %2 octets non compressés, %3 octets compressés :  %4</translation>
    </message>
</context>
<context>
    <name>unzip::Zip</name>
    <message>
        <source>Cannot start zip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>Impossible de démarrer zip</translation>
    </message>
    <message>
        <source>Cannot read the output of zip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>Impossible de lire la sortie de zip</translation>
    </message>
</context>
<context>
    <name>util::CodePage</name>
    <message>
        <source>Western DOS (&amp;850)</source>
        <translation>DOS Europe occidentale (&amp;850)</translation>
    </message>
    <message>
        <source>US DOS (&amp;437)</source>
        <translation>DOS États-Unis (&amp;437)</translation>
    </message>
    <message>
        <source>Central European DOS (8&amp;52)</source>
        <translation>DOS Europe centrale (8&amp;52)</translation>
    </message>
    <message>
        <source>Cyrillic DOS (8&amp;66)</source>
        <translation>DOS cyrillique (8&amp;66)</translation>
    </message>
    <message>
        <source>Greek DOS (&amp;737)</source>
        <translation>DOS grec (&amp;737)</translation>
    </message>
    <message>
        <source>Windows Western (125&amp;2)</source>
        <translation>Windows Europe occidentale (125&amp;2)</translation>
    </message>
    <message>
        <source>Windows Cyrillic (125&amp;1)</source>
        <translation>Windows cyrillique (125&amp;1)</translation>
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
Extraction refusée :
 « %1 »
 Lu selon la page de code %2, son nom est « . » ou « .. », ou contient « / » ou un caractère de contrôle.
 </translation>
    </message>
</context>
</TS>
