<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutPage</name>
    <message>
        <source>About Corvane</source>
        <translation>Acerca de Corvane</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Nombre del programa</translation>
    </message>
    <message>
        <source>Corvane icon</source>
        <translation>Icono de Corvane</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
</context>
<context>
    <name>Association</name>
    <message>
        <source>
Query profile data.
</source>
        <translation>
Consulta de los datos del perfil.
</translation>
    </message>
    <message>
        <source>
Not enough memory.
</source>
        <translation>
No hay memoria suficiente.
</translation>
    </message>
    <message>
        <source>Desktop object &quot;%1&quot; not found.
 </source>
        <translation>No se encontró el objeto de escritorio «%1».
 </translation>
    </message>
    <message>
        <source>
Error writing zip association data.
 </source>
        <translation>
Error al escribir la asociación de Zip.
 </translation>
    </message>
</context>
<context>
    <name>CodePageMenu</name>
    <message>
        <source>Code &amp;page</source>
        <translation>Pá&amp;gina de códigos</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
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
        <translation>Método</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option &apos;--extract-to&apos; needs a folder</source>
        <extracomment>A usage error: --extract-to was given without its folder.</extracomment>
        <translation>la opción &apos;--extract-to&apos; necesita una carpeta</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot follow &apos;%2&apos;</source>
        <extracomment>A usage error; %1 and %2 are two of corvane&apos;s options.</extracomment>
        <translation>&apos;%1&apos; no puede ir después de &apos;%2&apos;</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for &apos;--subfolder&apos; (auto, always or never)</source>
        <extracomment>A usage error; %1 is what was given after --subfolder=. The three words auto, always and never are the option&apos;s values and stay as they are.</extracomment>
        <translation>valor &apos;%1&apos; no válido para &apos;--subfolder&apos; (auto, always o never)</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what was given.</extracomment>
        <translation>opción &apos;%1&apos; no reconocida</translation>
    </message>
    <message>
        <source>&apos;--subfolder&apos; goes with &apos;--extract-here&apos;, &apos;--extract-to&apos; or &apos;--extract-ask&apos;</source>
        <extracomment>A usage error: --subfolder was given without an extraction.</extracomment>
        <translation>&apos;--subfolder&apos; va con &apos;--extract-here&apos;, &apos;--extract-to&apos; o &apos;--extract-ask&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs an archive</source>
        <extracomment>A usage error; %1 is one of corvane&apos;s options.</extracomment>
        <translation>&apos;%1&apos; necesita un archivo</translation>
    </message>
    <message>
        <source>Usage: corvane [OPTION]... [[--] ARCHIVE...]
</source>
        <extracomment>The first line of the help and the line after a usage error. OPTION and ARCHIVE may be translated; the rest stays.</extracomment>
        <translation>Uso: corvane [OPCIÓN]... [[--] ARCHIVO...]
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
        <translation>Muestra los miembros de un archivo ZIP en una ventana, para verlos y
extraerlos; Info-ZIP UnZip lee el archivo.

  ARCHIVO    la ruta del archivo ZIP que se abre
  --         lo que sigue es el archivo, aunque empiece por &apos;-&apos;
  --help     mostrar esta ayuda y salir
  --version  mostrar la versión y salir

Extraer sin la ventana principal, un archivo tras otro:
  --extract-here          en la carpeta que contiene cada ARCHIVO
  --extract-to CARPETA    en CARPETA (se crea con las carpetas que falten)
  --extract-ask           en una carpeta elegida en un diálogo
  --subfolder=auto|always|never
                          una carpeta nueva con el nombre del archivo: cuando
                          contiene más de un elemento de primer nivel (auto,
                          por defecto), siempre (always) o nunca (never)
Un nombre ocupado nunca se fusiona ni se reemplaza: la carpeta o el archivo
nuevo recibe el siguiente nombre libre, como «fotos (2)». Sin pantalla, el
progreso y los fallos van a la salida de error estándar. Estado de salida: 0
todo extraído, 1 fallaron algunos miembros, 2 no se hizo nada; con varios
archivos cuenta el peor.

Vea corvane(1) para los archivos que lee y escribe.
</translation>
    </message>
    <message>
        <source>cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>Printed when there is no display; DISPLAY and WAYLAND_DISPLAY are environment variables and stay as they are.</extracomment>
        <translation>no se puede abrir una ventana: no están definidas ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>cannot open a window: DISPLAY is not set (QT_QPA_PLATFORM=%1)</source>
        <extracomment>Printed when Qt is to use X11 without a display; %1 is the value of QT_QPA_PLATFORM.</extracomment>
        <translation>no se puede abrir una ventana: DISPLAY no está definida (QT_QPA_PLATFORM=%1)</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
</context>
<context>
    <name>DesktopObject</name>
    <message>
        <source>Create Desktop Icon ?</source>
        <translation>¿Crear un icono en el escritorio?</translation>
    </message>
    <message>
        <source>Extract Here</source>
        <extracomment>An action of Corvane&apos;s desktop entry: extract the chosen archives into the folder that holds each.</extracomment>
        <translation>Extraer aquí</translation>
    </message>
    <message>
        <source>Extract To...</source>
        <extracomment>An action of Corvane&apos;s desktop entry: choose a folder, then extract the archives into it.</extracomment>
        <translation>Extraer en...</translation>
    </message>
</context>
<context>
    <name>DragOut</name>
    <message>
        <source>  %1 item ready to drag</source>
        <extracomment>The status line; its two leading blanks are its margin. %1 is the count.</extracomment>
        <translation>  %1 elemento listo para arrastrar</translation>
    </message>
    <message>
        <source>  %1 items ready to drag</source>
        <translation>  %1 elementos listos para arrastrar</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Editor program</source>
        <translation>Programa editor</translation>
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
        <translation>Separador</translation>
    </message>
    <message>
        <source>&amp;Create a DeskTop Icon</source>
        <translation>&amp;Crear un icono de escritorio</translation>
    </message>
    <message>
        <source>Create a DeskTop Icon</source>
        <translation>Crear un icono de escritorio</translation>
    </message>
    <message>
        <source>&amp;Set Corvane Default</source>
        <translation>Corvane como &amp;predeterminado</translation>
    </message>
    <message>
        <source>Set Corvane Default</source>
        <translation>Corvane como predeterminado</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Find members</source>
        <translation>Buscar elementos</translation>
    </message>
    <message>
        <source>Part of a path, or a pattern with * and ?</source>
        <translation>Parte de una ruta, o un patrón con * y ?</translation>
    </message>
    <message>
        <source>  %1 of %2 files shown</source>
        <extracomment>The status line while a find filters the list; its two leading blanks are its margin. %1 files of %2 are shown.</extracomment>
        <translation>  %1 de %2 archivos mostrados</translation>
    </message>
</context>
<context>
    <name>ModePage</name>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Método</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>&amp;Ratio</source>
        <translation>&amp;Proporción</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Fecha</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Hora</translation>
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
        <translation>Modo 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Modo 2</translation>
    </message>
    <message>
        <source>Mode&amp;1</source>
        <translation>Modo&amp;1</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Modo1</translation>
    </message>
    <message>
        <source>Mode&amp;2</source>
        <translation>Modo&amp;2</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Modo2</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>Apl&amp;icar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>Notebook</name>
    <message>
        <source>Options notebook</source>
        <translation>Cuaderno de opciones</translation>
    </message>
    <message>
        <source>%1 page</source>
        <extracomment>The accessible name of a notebook page; %1 is the tab&apos;s text.</extracomment>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>OpenArchive</name>
    <message>
        <source>unreadable file</source>
        <translation>archivo ilegible</translation>
    </message>
    <message>
        <source>File:
&quot;%1&quot;
 is arc type: &quot;%2&quot;
 </source>
        <translation>Archivo:
«%1»
 es del tipo de archivo comprimido: «%2»
 </translation>
    </message>
    <message>
        <source>
Error starting ListZip thread.</source>
        <translation>
Error al iniciar el listado del archivo.</translation>
    </message>
    <message>
        <source>File:
&quot;%1&quot;
 is one of %2 parts of a split file.
 Join the parts to open the archive they make.
 </source>
        <extracomment>A box&apos;s text; %1 is the file opened, %2 the number of parts found.</extracomment>
        <translation>Archivo:
«%1»
 es una de las %2 partes de un archivo dividido.
 Una las partes para abrir el archivo que forman.
 </translation>
    </message>
    <message>
        <source>File:
&quot;%1&quot;
 is one part of an archive split into parts, which UnZip cannot read as they are.
 Join the parts to open the archive they make.
 </source>
        <extracomment>A box&apos;s text; %1 is the file opened, one part of a set made by zip -s.</extracomment>
        <translation>Archivo:
«%1»
 es una parte de un archivo dividido en partes, que UnZip no puede leer tal como están.
 Una las partes para abrir el archivo que forman.
 </translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Corvane - Open Zipfile   </source>
        <extracomment>The Open dialog&apos;s title; its three trailing blanks are part of it.</extracomment>
        <translation>Corvane - Abrir archivo Zip   </translation>
    </message>
    <message>
        <source>&lt;Zip Files&gt;</source>
        <translation>&lt;Archivos Zip&gt;</translation>
    </message>
    <message>
        <source>&lt;All Files&gt;</source>
        <translation>&lt;Todos los archivos&gt;</translation>
    </message>
    <message>
        <source>Open Zipfile</source>
        <translation>Abrir archivo Zip</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Zip filename</source>
        <translation>Nombre del archivo Zip</translation>
    </message>
    <message>
        <source>Error accessing: 
&quot;%1&quot;.
 </source>
        <translation>Error al acceder a: 
«%1».
 </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Corvane - Options</source>
        <translation>Corvane - Opciones</translation>
    </message>
    <message>
        <source>
Error NB1.
 </source>
        <translation>
Error NB1.
 </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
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
        <translation>no se pudo leer el archivo de configuración %1; se guarda como %2 y al final se escribe uno nuevo.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Corvane Big Oooops</source>
        <translation>Corvane – error grave</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Testing</source>
        <extracomment>The progress bar&apos;s name for a screen reader while an archive is tested.</extracomment>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Opening</source>
        <extracomment>The progress bar&apos;s name for a screen reader while an archive is opened.</extracomment>
        <translation>Abriendo</translation>
    </message>
    <message>
        <source>Extracting to view</source>
        <extracomment>The progress bar&apos;s name while a member is extracted to be viewed.</extracomment>
        <translation>Extrayendo para ver</translation>
    </message>
    <message>
        <source>Extracting</source>
        <extracomment>The progress bar&apos;s name for a screen reader while members are extracted.</extracomment>
        <translation>Extrayendo</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>Beside the progress bar; %1 is a number of seconds.</extracomment>
        <translation>quedan %1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s left</source>
        <extracomment>Beside the progress bar; %1 is minutes, %2 seconds.</extracomment>
        <translation>quedan %1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min left</source>
        <extracomment>Beside the progress bar; %1 is hours, %2 minutes.</extracomment>
        <translation>quedan %1 h %2 min</translation>
    </message>
    <message>
        <source>%1 entries/s</source>
        <extracomment>Beside the progress bar of an open; %1 is the number of entries read a second.</extracomment>
        <translation>%1 elementos/s</translation>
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
        <translation>Corvane - Elegir el editor</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>
Cannot locate unzip !</source>
        <translation>
¡No se encuentra unzip!</translation>
    </message>
</context>
<context>
    <name>WindowJobs</name>
    <message>
        <source>
Extract selected thread!
 </source>
        <translation>
¡No se pudo iniciar la extracción de los archivos seleccionados!
 </translation>
    </message>
    <message>
        <source>
Extract all thread!</source>
        <translation>
¡No se pudo iniciar la extracción de todos los archivos!</translation>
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
Se reparó una copia de:
«%1»

 %2 elementos recuperados en:
«%3»
 </translation>
    </message>
</context>
<context>
    <name>WindowSink</name>
    <message>
        <source>&amp;Repair a copy</source>
        <extracomment>The button of a box about a damaged archive: zip makes a repaired copy of it.</extracomment>
        <translation>&amp;Reparar una copia</translation>
    </message>
    <message>
        <source>&amp;Join the parts</source>
        <extracomment>The button of a box about one part of a split archive: the parts are joined.</extracomment>
        <translation>&amp;Unir las partes</translation>
    </message>
</context>
<context>
    <name>WorkFolder</name>
    <message>
        <source>Error creating temp working directory.
&quot;%1&quot;
 </source>
        <translation>Error al crear la carpeta de trabajo temporal.
«%1»
 </translation>
    </message>
    <message>
        <source>Error accessing: 
&quot;%1&quot;
 </source>
        <translation>Error al acceder a: 
«%1»
 </translation>
    </message>
</context>
<context>
    <name>batch::Extraction</name>
    <message>
        <source>Cannot move &quot;%1&quot; into place</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the file or folder an extraction could not move to its place.</extracomment>
        <translation>No se puede mover «%1» a su lugar</translation>
    </message>
</context>
<context>
    <name>batch::Progress</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>How much of an extraction is done; %1 and %2 are amounts, as &quot;12.3 MB of 40.0 MB&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The rate of an extraction; %1 is an amount, as &quot;3.4 MB&quot;.</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time an extraction still needs; %1 is minutes and seconds, as &quot;0:05&quot;.</extracomment>
        <translation>quedan %1</translation>
    </message>
</context>
<context>
    <name>batch::Start</name>
    <message>
        <source>--extract-ask needs a display; use --extract-to DIR</source>
        <extracomment>Without a display there is no folder dialog to choose the target in.</extracomment>
        <translation>--extract-ask necesita una pantalla; use --extract-to DIR</translation>
    </message>
    <message>
        <source>Extract To</source>
        <extracomment>The caption of the folder dialog of &quot;Extract To...&quot;.</extracomment>
        <translation>Extraer en</translation>
    </message>
</context>
<context>
    <name>batch::Terminal</name>
    <message>
        <source>Wrong password. Password for &quot;%1&quot; in %2: </source>
        <extracomment>Asked at the terminal after a wrong password; %1 is the member, %2 the archive.</extracomment>
        <translation>Contraseña incorrecta. Contraseña de «%1» en %2: </translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>Asked at the terminal; %1 is the archive.</extracomment>
        <translation>Contraseña de %1: </translation>
    </message>
    <message>
        <source>Password for &quot;%1&quot; in %2: </source>
        <extracomment>Asked at the terminal; %1 is the member, %2 the archive.</extracomment>
        <translation>Contraseña de «%1» en %2: </translation>
    </message>
</context>
<context>
    <name>batch::Window</name>
    <message>
        <source>Not everything of &quot;%1&quot; was extracted:</source>
        <extracomment>The first line of the one box after an extraction from the file manager or the command line; %1 is the archive. The failures follow, one by one.</extracomment>
        <translation>No se ha extraído todo el contenido de «%1»:</translation>
    </message>
    <message>
        <source>Extracted</source>
        <extracomment>The accessible name of the progress bar of an extraction.</extracomment>
        <translation>Extraído</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops an extraction and removes what it made.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <extracomment>The progress window&apos;s line naming the archive; %1 is its file name.</extracomment>
        <translation>Extrayendo «%1»</translation>
    </message>
</context>
<context>
    <name>dialogs::ExtractDialog</name>
    <message>
        <source>Error accessing: 
&quot;%1&quot;
 </source>
        <translation>Error al acceder a: 
«%1»
 </translation>
    </message>
    <message>
        <source>Corvane - Extract Zipfile</source>
        <translation>Corvane - Extraer archivo Zip</translation>
    </message>
    <message>
        <source>Extract to:</source>
        <translation>Extraer en:</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Extraer en</translation>
    </message>
    <message>
        <source>Extract Options</source>
        <translation>Opciones de extracción</translation>
    </message>
    <message>
        <source>&amp;Selected files</source>
        <translation>Archivos &amp;seleccionados</translation>
    </message>
    <message>
        <source>Selected files</source>
        <translation>Archivos seleccionados</translation>
    </message>
    <message>
        <source>&amp;All files</source>
        <translation>&amp;Todos los archivos</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>S&amp;obrescribir</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>&amp;Folder names</source>
        <translation>Nombres de &amp;carpetas</translation>
    </message>
    <message>
        <source>Folder names</source>
        <translation>Nombres de carpetas</translation>
    </message>
    <message>
        <source>&amp;Check out</source>
        <extracomment>After the extraction, the target folder opens in the file manager.</extracomment>
        <translation>&amp;Abrir la carpeta</translation>
    </message>
    <message>
        <source>Check out</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <translation>&amp;Nueva carpeta</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>S&amp;ource folder</source>
        <translation>Carpeta de o&amp;rigen</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Carpeta de origen</translation>
    </message>
    <message>
        <source>Folder         Drive</source>
        <extracomment>The heading over the folder list and the drive list beside it; the blanks set &quot;Drive&quot; over the drive list.</extracomment>
        <translation>Carpeta         Unidad</translation>
    </message>
    <message>
        <source>Folder and drive</source>
        <translation>Carpeta y unidad</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Carpeta actual</translation>
    </message>
    <message>
        <source>E&amp;xtract</source>
        <translation>E&amp;xtraer</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extraer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error accessing: 
&quot;%1&quot;.
 </source>
        <translation>Error al acceder a: 
«%1».
 </translation>
    </message>
    <message>
        <source>
No files selected.</source>
        <translation>
No hay archivos seleccionados.</translation>
    </message>
    <message>
        <source>Error accessing 
&quot;%1&quot;.
 </source>
        <translation>Error al acceder a 
«%1».
 </translation>
    </message>
</context>
<context>
    <name>dialogs::NewFolderDialog</name>
    <message>
        <source>Zip File Name</source>
        <translation>Nombre del archivo Zip</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>New Folder Name</source>
        <translation>Nombre de la nueva carpeta</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Directory:
&quot;%1&quot;
 already exists.
 </source>
        <translation>La carpeta:
«%1»
 ya existe.
 </translation>
    </message>
    <message>
        <source>Directory:
&quot;%1&quot;
 was not created.
 </source>
        <translation>La carpeta:
«%1»
 no se ha creado.
 </translation>
    </message>
</context>
<context>
    <name>dialogs::PasswordDialog</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>The password was wrong.
</source>
        <translation>La contraseña era incorrecta.
</translation>
    </message>
    <message>
        <source>Password for
&quot;%1&quot;</source>
        <translation>Contraseña de
«%1»</translation>
    </message>
    <message>
        <source>
member
&quot;%1&quot;</source>
        <translation>
elemento
«%1»</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>engine::Encryption</name>
    <message>
        <source>Error: Opening &quot;%1&quot;</source>
        <extracomment>A box&apos;s text; %1 is the file zipinfo&apos;s lines were written to.</extracomment>
        <translation>Error al abrir «%1»</translation>
    </message>
</context>
<context>
    <name>engine::Extraction</name>
    <message>
        <source>  %1 files extracted to =&gt; &quot;%2&quot;</source>
        <extracomment>The status line after an extraction; %1 is the number of files, %2 the folder. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 archivos extraídos en =&gt; «%2»</translation>
    </message>
    <message>
        <source>  %1 file extracted to =&gt; &quot;%2&quot;</source>
        <extracomment>The status line after an extraction of one file or none; %1 is that number, %2 the folder. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 archivo extraído en =&gt; «%2»</translation>
    </message>
    <message>
        <source>  Stopped: %1</source>
        <extracomment>The status line of work the user stopped; %1 is what it showed before, such as &quot;12 files extracted to =&gt; ...&quot;.</extracomment>
        <translation>  Detenido: %1</translation>
    </message>
    <message>
        <source>  Extracting - &quot;%1&quot;</source>
        <extracomment>The status line while UnZip writes a member; %1 is the member&apos;s name.</extracomment>
        <translation>  Extrayendo - «%1»</translation>
    </message>
    <message>
        <source>
UnZip kept asking for the password of
 &quot;%1&quot;
 and was stopped.
 </source>
        <extracomment>A box&apos;s text; %1 is the member&apos;s name.</extracomment>
        <translation>
UnZip seguía pidiendo la contraseña de
 «%1»
 y se ha detenido.
 </translation>
    </message>
    <message>
        <source>Cannot write into &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the folder.</extracomment>
        <translation>No se puede escribir en «%1»</translation>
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
Este archivo ya estaba en
 «%1»
 y se ha conservado tal como estaba:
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
%1 archivos ya estaban en
 «%2»
 y se han conservado tal como estaban:
</translation>
    </message>
    <message>
        <source> and %1 more, all named under Show Details.
</source>
        <extracomment>A box&apos;s text after the first ten names; %1 is how many more files there are.</extracomment>
        <translation> y %1 más, todos listados en Mostrar los detalles.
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
Conservar ambos pone cada copia nueva junto al archivo antiguo como «nombre (2)».
Reemplazar pone las copias nuevas en el lugar de los archivos antiguos.
Descartar desecha las copias nuevas.
 </translation>
    </message>
    <message>
        <source>Keep both</source>
        <extracomment>A button of the box about files kept as they were: both the old file and the archive&apos;s copy stay, the copy under a numbered name.</extracomment>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>A button of the box about files kept as they were: the archive&apos;s copies replace them.</extracomment>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>A button of the box about files kept as they were: the archive&apos;s copies are dropped.</extracomment>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>
Not replaced:
 &quot;%1&quot;
 A folder of that name is in its place.
 </source>
        <extracomment>A box&apos;s text; %1 is a file an extraction was to put in place of the old one.</extracomment>
        <translation>
No reemplazado:
 «%1»
 Hay una carpeta con ese nombre en su lugar.
 </translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is a file.</extracomment>
        <translation>No se puede escribir «%1»</translation>
    </message>
</context>
<context>
    <name>engine::Listing</name>
    <message>
        <source>  Stopped: %1 files listed</source>
        <extracomment>The status line of a listing the user stopped; %1 is the number of files listed.</extracomment>
        <translation>  Detenido: %1 archivos listados</translation>
    </message>
    <message>
        <source>  Accessing - &quot;%1&quot;</source>
        <extracomment>The status line while an archive is listed; %1 is the archive&apos;s path.</extracomment>
        <translation>  Accediendo - «%1»</translation>
    </message>
    <message>
        <source>  Sorting  %1 files</source>
        <extracomment>The status line while a long listing is taken in; %1 is the number of files.</extracomment>
        <translation>  Ordenando  %1 archivos</translation>
    </message>
    <message>
        <source>
Opening list file.
 </source>
        <extracomment>A box&apos;s text: the file the totals were written to could not be read.</extracomment>
        <translation>
No se pudo abrir el archivo del listado.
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
        <translation>Error al acceder a: 
«%1»
 </translation>
    </message>
</context>
<context>
    <name>engine::Repair</name>
    <message>
        <source>  Repairing a copy of &quot;%1&quot;</source>
        <extracomment>The status line while zip repairs an archive; %1 is its path.</extracomment>
        <translation>  Reparando una copia de «%1»</translation>
    </message>
    <message>
        <source>  Joining the parts of &quot;%1&quot;</source>
        <extracomment>The status line while the parts of a split archive are joined; %1 is the part opened.</extracomment>
        <translation>  Uniendo las partes de «%1»</translation>
    </message>
    <message>
        <source>  Repair stopped</source>
        <extracomment>The status line after the user stopped a repair.</extracomment>
        <translation>  Reparación detenida</translation>
    </message>
    <message>
        <source>  Joining stopped</source>
        <extracomment>The status line after the user stopped the joining of parts.</extracomment>
        <translation>  Unión detenida</translation>
    </message>
    <message>
        <source>
Cannot repair:
&quot;%1&quot;
</source>
        <extracomment>A box&apos;s first lines, followed by the reason; %1 is the archive&apos;s path.</extracomment>
        <translation>
No se puede reparar:
«%1»
</translation>
    </message>
    <message>
        <source>
Cannot join the parts of:
&quot;%1&quot;
</source>
        <extracomment>A box&apos;s first lines, followed by the reason; %1 is the set&apos;s last part.</extracomment>
        <translation>
No se pueden unir las partes de:
«%1»
</translation>
    </message>
    <message>
        <source>
Repairing an archive or joining its parts needs the program zip (Info-ZIP Zip), which is not installed.
 Install the package &quot;zip&quot; and try again.
 </source>
        <extracomment>A box&apos;s text: repairing and joining archives is done by the program zip.</extracomment>
        <translation>
Para reparar un archivo o unir sus partes se necesita el programa zip (Info-ZIP Zip), que no está instalado.
 Instale el paquete «zip» y vuelva a intentarlo.
 </translation>
    </message>
    <message>
        <source> ... and %1 more
</source>
        <extracomment>The last line of a long list of missing parts; %1 is the number not listed.</extracomment>
        <translation> ... y %1 más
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
No se pueden unir las partes de:
«%1»
 Faltan estas partes:
%2 </translation>
    </message>
    <message>
        <source> zip asked for the part &quot;%1&quot;, which is not there.
 </source>
        <extracomment>Why zip could not finish: %1 is a part of a split set that is not there.</extracomment>
        <translation> zip pidió la parte «%1», que no se encuentra.
 </translation>
    </message>
    <message>
        <source> zip had not finished after %1 s and was stopped.
 </source>
        <extracomment>Why zip could not finish: %1 is the number of seconds it was given.</extracomment>
        <translation> zip no había terminado tras %1 s y se ha detenido.
 </translation>
    </message>
    <message>
        <source> zip made a joined copy shorter than the parts: some members span too many parts for this zip.
 </source>
        <extracomment>Why a join failed: zip made a copy with far fewer bytes than the parts hold.</extracomment>
        <translation> zip creó una copia unida más corta que las partes: algunos elementos abarcan demasiadas partes para esta versión de zip.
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
        <translation> zip no encontró ningún elemento que pudiera recuperar.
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
No se pueden unir las partes de:
«%1»
 «%2»: %3 (rc = %4)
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>
Not extracted into
&quot;%1&quot;:
 it needs %2, %3 free on %4.
 </source>
        <extracomment>A box&apos;s text when an extraction would not fit: nothing was written. %1 is the folder, %2 the size of what would be extracted, %3 the free space, %4 the root folder of that file system, as in &quot;needs 12.3 GB, 4.1 GB free on /home&quot;.</extracomment>
        <translation>
No extraído en
«%1»:
 se necesitan %2; hay %3 libres en %4.
 </translation>
    </message>
</context>
<context>
    <name>engine::Test</name>
    <message>
        <source>failed</source>
        <extracomment>A member&apos;s test that UnZip gave no reason for, in the list of failures.</extracomment>
        <translation>fallido</translation>
    </message>
    <message>
        <source>  %1 file tested</source>
        <extracomment>The status line while an archive is tested; %1 is the number of files tested (one). The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 archivo comprobado</translation>
    </message>
    <message>
        <source>  %1 files tested</source>
        <extracomment>The status line while an archive is tested; %1 is the number of files tested. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 archivos comprobados</translation>
    </message>
    <message>
        <source>
No errors detected in %1 file
 </source>
        <extracomment>A box&apos;s text after a clean test of one file; %1 is that number.</extracomment>
        <translation>
No se detectaron errores en %1 archivo
 </translation>
    </message>
    <message>
        <source>
No errors detected in %1 files
 </source>
        <extracomment>A box&apos;s text after a clean test; %1 is the number of files tested.</extracomment>
        <translation>
No se detectaron errores en %1 archivos
 </translation>
    </message>
    <message>
        <source>
Errors detected in
&quot;%1&quot;:
</source>
        <extracomment>A box&apos;s first line over UnZip&apos;s reasons; %1 is the archive&apos;s path.</extracomment>
        <translation>
Se detectaron errores en
«%1»:
</translation>
    </message>
    <message>
        <source>
Errors detected in %1 of %2 file:
</source>
        <extracomment>A box&apos;s first line over the failed member; %1 is the number that failed, %2 the number of files tested (one).</extracomment>
        <translation>
Se detectaron errores en %1 de %2 archivo:
</translation>
    </message>
    <message>
        <source>
Errors detected in %1 of %2 files:
</source>
        <extracomment>A box&apos;s first line over the failed members; %1 is the number that failed, %2 the number of files tested.</extracomment>
        <translation>
Se detectaron errores en %1 de %2 archivos:
</translation>
    </message>
    <message>
        <source> ... and %1 more (Show Details...)
</source>
        <extracomment>The last line of a long list of failures; %1 is the number not listed, which the box&apos;s &quot;Show Details...&quot; button shows.</extracomment>
        <translation> ... y %1 más (Mostrar los detalles...)
</translation>
    </message>
    <message>
        <source>UnZip ended by signal %1

</source>
        <extracomment>The end of a test report; %1 is the number of the signal that ended UnZip.</extracomment>
        <translation>UnZip terminó por la señal %1

</translation>
    </message>
    <message>
        <source>encrypted with AES, which UnZip 6.0 cannot decrypt</source>
        <extracomment>Why a member was not tested, in the list of failures.</extracomment>
        <translation>cifrado con AES, que UnZip 6.0 no puede descifrar</translation>
    </message>
</context>
<context>
    <name>engine::View</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the folder the copy of a member to view was to go in.</extracomment>
        <translation>No se puede crear la carpeta «%1»</translation>
    </message>
</context>
<context>
    <name>filetype::Type</name>
    <message>
        <source>Unknown</source>
        <extracomment>The type a refusal names for a file of no kind it knows.</extracomment>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>look::EditMenu</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>mainwin::ClientWindow</name>
    <message>
        <source>Corvane main window</source>
        <translation>Ventana principal de Corvane</translation>
    </message>
    <message>
        <source>  Click right mouse button for menu.</source>
        <extracomment>The status line before an archive is open; its two leading blanks are its margin.</extracomment>
        <translation>  Pulse el botón derecho del ratón para ver el menú.</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Línea de estado</translation>
    </message>
    <message>
        <source>Corvane menu</source>
        <translation>Menú de Corvane</translation>
    </message>
    <message>
        <source>Open &amp;Zipfile</source>
        <translation>&amp;Abrir archivo Zip</translation>
    </message>
    <message>
        <source>E&amp;xtract</source>
        <translation>E&amp;xtraer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Longitud</translation>
    </message>
    <message>
        <source>&amp;Date-Time</source>
        <translation>&amp;Fecha y hora</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>O&amp;pciones</translation>
    </message>
    <message>
        <source>&amp;Recall</source>
        <extracomment>The submenu of the last nine archives opened.</extracomment>
        <translation>&amp;Recientes</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>
Cannot locate:
 &quot;%1&quot;
 </source>
        <translation>
No se encuentra:
 «%1»
 </translation>
    </message>
    <message>
        <source>%1 is still busy. Exit %1?
</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 sigue ocupado. ¿Salir de %1?
</translation>
    </message>
</context>
<context>
    <name>mainwin::FileContainer</name>
    <message>
        <source>Archive members</source>
        <translation>Elementos del archivo</translation>
    </message>
    <message>
        <source>Member names</source>
        <translation>Nombres de los elementos</translation>
    </message>
    <message>
        <source>Member details</source>
        <translation>Detalles de los elementos</translation>
    </message>
</context>
<context>
    <name>unzip::Exit</name>
    <message>
        <source>One or more warning errors were encountered. This includes zipfiles where one or more files was skipped due to unsupported compression method or encryption with an unknown password.</source>
        <translation>Se produjeron una o más advertencias. Esto incluye archivos Zip en los que se omitieron uno o más archivos por un método de compresión no admitido o por un cifrado con una contraseña desconocida.</translation>
    </message>
    <message>
        <source>A generic error in the zipfile format was detected. Processing may have completed successfully anyway; some broken zipfiles created by other archivers have simple work-arounds.</source>
        <translation>Se detectó un error genérico en el formato del archivo Zip. Es posible que el proceso haya terminado correctamente de todos modos; algunos archivos Zip dañados creados por otros compresores tienen soluciones sencillas.</translation>
    </message>
    <message>
        <source>A severe error in the zipfile format was detected. Processing probably failed immediately.</source>
        <translation>Se detectó un error grave en el formato del archivo Zip. Probablemente el proceso falló de inmediato.</translation>
    </message>
    <message>
        <source>UnZip was unable to allocate memory for one or more buffers during program initialization.</source>
        <translation>UnZip no pudo reservar memoria para uno o más búferes durante el inicio del programa.</translation>
    </message>
    <message>
        <source>UnZip was unable to allocate memory or unable to obtain a tty (terminal) to read the decryption password(s).</source>
        <translation>UnZip no pudo reservar memoria u obtener un tty (terminal) para leer las contraseñas de descifrado.</translation>
    </message>
    <message>
        <source>UnZip was unable to allocate memory during decompression to disk.</source>
        <translation>UnZip no pudo reservar memoria durante la descompresión en disco.</translation>
    </message>
    <message>
        <source>UnZip was unable to allocate memory during in-memory decompression.</source>
        <translation>UnZip no pudo reservar memoria durante la descompresión en memoria.</translation>
    </message>
    <message>
        <source>Invalid options were specified on the command line.</source>
        <translation>Se indicaron opciones no válidas en la línea de comandos.</translation>
    </message>
    <message>
        <source>No matching files were found.</source>
        <translation>No se encontró ningún archivo coincidente.</translation>
    </message>
    <message>
        <source>The disk is (or was) full during extraction.</source>
        <translation>El disco está (o estuvo) lleno durante la extracción.</translation>
    </message>
    <message>
        <source>The end of the ZIP archive was encountered prematurely.</source>
        <translation>Se llegó al final del archivo ZIP antes de tiempo.</translation>
    </message>
    <message>
        <source>The user aborted UnZip prematurely with control-C (or similar)</source>
        <translation>El usuario interrumpió UnZip antes de tiempo con control-C (o similar)</translation>
    </message>
    <message>
        <source>Testing or extraction of one or more files failed due to unsupported compression methods or unsupported decryption.</source>
        <translation>La comprobación o la extracción de uno o más archivos falló por métodos de compresión no admitidos o por un descifrado no admitido.</translation>
    </message>
    <message>
        <source>No files were found due to bad decryption password(s). (If even one file is successfully processed,however,the exit status is 1.)</source>
        <translation>No se encontró ningún archivo debido a contraseñas de descifrado incorrectas. (Sin embargo, si se procesa correctamente aunque sea un archivo, el código de salida es 1.)</translation>
    </message>
    <message>
        <source>UnZip Error: 
%1

Zip File:
&quot;%2&quot;

</source>
        <extracomment>A box&apos;s text; %1 explains UnZip&apos;s exit code, %2 is the archive&apos;s path.</extracomment>
        <translation>Error de UnZip: 
%1

Archivo Zip:
«%2»

</translation>
    </message>
    <message>
        <source>UnZip Error: 
Unknown error: Error code = %1

Zip File:
&quot;%2&quot;

</source>
        <extracomment>A box&apos;s text; %1 is an exit code of UnZip that it does not document, %2 the archive&apos;s path.</extracomment>
        <translation>Error de UnZip: 
Error desconocido: código de error = %1

Archivo Zip:
«%2»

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
Extracción rechazada:
 «%1»
 Se escribiría fuera de
 «%2»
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
UnZip se negó a extraer:
 «%1»
 UnZip no pudo procesarlo.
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
UnZip se negó a extraer:
 «%1»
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
Omitido:
 «%1»
 La contraseña era incorrecta.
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
Omitido:
 «%1»
 No se indicó ninguna contraseña.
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
No se puede extraer:
 «%1»
 Está cifrado con AES, que UnZip 6.0 no puede descifrar.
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
No se puede extraer:
 «%1»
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
No extraído:
 «%1»
 Sus datos están dañados: el CRC no coincide.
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
No extraído:
 «%1»
 Sus datos comprimidos están dañados o incompletos.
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
No se puede extraer:
 «%1»
 Está %2.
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
UnZip se ha detenido: elementos de este archivo se superponen entre sí.
 Un archivo así, una «bomba zip», está hecho para llenar el disco.
 Los elementos posteriores a la superposición no se han extraído.
 </translation>
    </message>
</context>
<context>
    <name>unzip::Methods</name>
    <message>
        <source>compressed with %1, which UnZip 6.0 cannot unpack</source>
        <extracomment>Why a member was not unpacked; %1 is a compression method, such as LZMA.</extracomment>
        <translation>comprimido con %1, que UnZip 6.0 no puede descomprimir</translation>
    </message>
    <message>
        <source> 7z x (from the package p7zip-full) can extract it.
</source>
        <extracomment>The line that suggests another program for members UnZip cannot unpack.</extracomment>
        <translation> 7z x (del paquete p7zip-full) puede extraerlo.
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
La contraseña es demasiado larga.
 UnZip lee contraseñas de 80 bytes como máximo.
 </translation>
    </message>
    <message>
        <source>
The password holds a line break or a NUL character.
 UnZip cannot read such a password.
 </source>
        <translation>
La contraseña contiene un salto de línea o un carácter NUL.
 UnZip no puede leer una contraseña así.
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
        <translation>No se puede iniciar unzip</translation>
    </message>
    <message>
        <source>
Cannot wait for unzip: %1 (return code = %2)
 </source>
        <extracomment>A box&apos;s text; %1 is the system&apos;s reason, %2 its number.</extracomment>
        <translation>
No se puede esperar a unzip: %1 (código de retorno = %2)
 </translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the file UnZip&apos;s output was to be written to.</extracomment>
        <translation>No se puede crear «%1»</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the file UnZip&apos;s output is written to.</extracomment>
        <translation>No se puede cerrar «%1»</translation>
    </message>
    <message>
        <source>Cannot read the output of unzip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>No se puede leer la salida de unzip</translation>
    </message>
    <message>
        <source>Cannot open a terminal for unzip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>No se puede abrir un terminal para unzip</translation>
    </message>
</context>
<context>
    <name>unzip::TestLines</name>
    <message>
        <source>no result</source>
        <extracomment>A member&apos;s result in a test report when UnZip&apos;s output ended before it gave one.</extracomment>
        <translation>sin resultado</translation>
    </message>
</context>
<context>
    <name>unzip::Totals</name>
    <message>
        <source>  %1 %2 %3 bytes uncompressed, %4 bytes compressed:  %5</source>
        <extracomment>The status line after a listing. %1 is the number of files, %2 zipinfo&apos;s own word after its count, %3 and %4 the bytes of the members uncompressed and compressed, %5 the ratio. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 %2 %3 bytes sin comprimir, %4 bytes comprimidos:  %5</translation>
    </message>
    <message>
        <source>  %1 files, %2 bytes uncompressed, %3 bytes compressed:  %4</source>
        <extracomment>The status line after a listing. %1 is the number of files, %2 and %3 the bytes of the members uncompressed and compressed, %4 the ratio. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 archivos, %2 bytes sin comprimir, %3 bytes comprimidos:  %4</translation>
    </message>
    <message>
        <source>  %1 file, %2 bytes uncompressed, %3 bytes compressed:  %4</source>
        <extracomment>The status line after a listing of one file; %1 is that number, %2 and %3 the bytes uncompressed and compressed, %4 the ratio.</extracomment>
        <translation>  %1 archivo, %2 bytes sin comprimir, %3 bytes comprimidos:  %4</translation>
    </message>
</context>
<context>
    <name>unzip::Zip</name>
    <message>
        <source>Cannot start zip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>No se puede iniciar zip</translation>
    </message>
    <message>
        <source>Cannot read the output of zip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>No se puede leer la salida de zip</translation>
    </message>
</context>
<context>
    <name>util::CodePage</name>
    <message>
        <source>Western DOS (&amp;850)</source>
        <translation>DOS occidental (&amp;850)</translation>
    </message>
    <message>
        <source>US DOS (&amp;437)</source>
        <translation>DOS de EE. UU. (&amp;437)</translation>
    </message>
    <message>
        <source>Central European DOS (8&amp;52)</source>
        <translation>DOS centroeuropeo (8&amp;52)</translation>
    </message>
    <message>
        <source>Cyrillic DOS (8&amp;66)</source>
        <translation>DOS cirílico (8&amp;66)</translation>
    </message>
    <message>
        <source>Greek DOS (&amp;737)</source>
        <translation>DOS griego (&amp;737)</translation>
    </message>
    <message>
        <source>Windows Western (125&amp;2)</source>
        <translation>Windows occidental (125&amp;2)</translation>
    </message>
    <message>
        <source>Windows Cyrillic (125&amp;1)</source>
        <translation>Windows cirílico (125&amp;1)</translation>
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
Extracción rechazada:
 «%1»
 Leído en %2, su nombre es «.» o «..», o contiene «/» o un carácter de control.
 </translation>
    </message>
</context>
</TS>
