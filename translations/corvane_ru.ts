<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutPage</name>
    <message>
        <source>About Corvane</source>
        <translation>О программе Corvane</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Название программы</translation>
    </message>
    <message>
        <source>Corvane icon</source>
        <translation>Значок Corvane</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>Association</name>
    <message>
        <source>
Query profile data.
</source>
        <translation>
Запрос данных профиля.
</translation>
    </message>
    <message>
        <source>
Not enough memory.
</source>
        <translation>
Недостаточно памяти.
</translation>
    </message>
    <message>
        <source>Desktop object &quot;%1&quot; not found.
 </source>
        <translation>Объект рабочего стола «%1» не найден.
 </translation>
    </message>
    <message>
        <source>
Error writing zip association data.
 </source>
        <translation>
Ошибка записи сопоставления Zip.
 </translation>
    </message>
</context>
<context>
    <name>CodePageMenu</name>
    <message>
        <source>Code &amp;page</source>
        <translation>&amp;Кодовая страница</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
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
        <translation>Метод</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Сжатие</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation>CRC-32</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option &apos;--extract-to&apos; needs a folder</source>
        <extracomment>A usage error: --extract-to was given without its folder.</extracomment>
        <translation>параметру &apos;--extract-to&apos; нужна папка</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot follow &apos;%2&apos;</source>
        <extracomment>A usage error; %1 and %2 are two of corvane&apos;s options.</extracomment>
        <translation>&apos;%1&apos; не может следовать за &apos;%2&apos;</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for &apos;--subfolder&apos; (auto, always or never)</source>
        <extracomment>A usage error; %1 is what was given after --subfolder=. The three words auto, always and never are the option&apos;s values and stay as they are.</extracomment>
        <translation>недопустимое значение &apos;%1&apos; для &apos;--subfolder&apos; (auto, always или never)</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <extracomment>A usage error; %1 is what was given.</extracomment>
        <translation>нераспознанный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--subfolder&apos; goes with &apos;--extract-here&apos;, &apos;--extract-to&apos; or &apos;--extract-ask&apos;</source>
        <extracomment>A usage error: --subfolder was given without an extraction.</extracomment>
        <translation>&apos;--subfolder&apos; используется вместе с &apos;--extract-here&apos;, &apos;--extract-to&apos; или &apos;--extract-ask&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs an archive</source>
        <extracomment>A usage error; %1 is one of corvane&apos;s options.</extracomment>
        <translation>для &apos;%1&apos; нужен архив</translation>
    </message>
    <message>
        <source>Usage: corvane [OPTION]... [[--] ARCHIVE...]
</source>
        <extracomment>The first line of the help and the line after a usage error. OPTION and ARCHIVE may be translated; the rest stays.</extracomment>
        <translation>Использование: corvane [ПАРАМЕТР]... [[--] АРХИВ...]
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
        <translation>Показывает элементы ZIP-архива в окне, чтобы просматривать и извлекать их;
архив читает Info-ZIP UnZip.

  АРХИВ      путь к открываемому ZIP-архиву
  --         далее следует архив, даже если он начинается с &apos;-&apos;
  --help     показать эту справку и выйти
  --version  показать версию и выйти

Извлечение без главного окна, один архив за другим:
  --extract-here          в папку, где лежит каждый АРХИВ
  --extract-to ПАПКА      в ПАПКУ (создаётся вместе с недостающими папками)
  --extract-ask           в папку, выбранную в диалоге
  --subfolder=auto|always|never
                          новая папка с именем архива: когда в нём больше
                          одного элемента верхнего уровня (auto, по умолчанию),
                          всегда (always) или никогда (never)
Занятое имя никогда не объединяется и не заменяется: новая папка или файл
получает следующее свободное имя, например «photos (2)». Без дисплея ход
работы и ошибки выводятся в стандартный поток ошибок. Код возврата: 0 всё
извлечено, 1 некоторые элементы не удались, 2 ничего не сделано; при
нескольких архивах учитывается худший.

Файлы, которые программа читает и пишет, описаны в corvane(1).
</translation>
    </message>
    <message>
        <source>cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>Printed when there is no display; DISPLAY and WAYLAND_DISPLAY are environment variables and stay as they are.</extracomment>
        <translation>не удаётся открыть окно: не задана ни DISPLAY, ни WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>cannot open a window: DISPLAY is not set (QT_QPA_PLATFORM=%1)</source>
        <extracomment>Printed when Qt is to use X11 without a display; %1 is the value of QT_QPA_PLATFORM.</extracomment>
        <translation>не удаётся открыть окно: не задана DISPLAY (QT_QPA_PLATFORM=%1)</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>не удаётся писать в стандартный вывод</translation>
    </message>
</context>
<context>
    <name>DesktopObject</name>
    <message>
        <source>Create Desktop Icon ?</source>
        <translation>Создать значок на рабочем столе?</translation>
    </message>
    <message>
        <source>Extract Here</source>
        <extracomment>An action of Corvane&apos;s desktop entry: extract the chosen archives into the folder that holds each.</extracomment>
        <translation>Извлечь сюда</translation>
    </message>
    <message>
        <source>Extract To...</source>
        <extracomment>An action of Corvane&apos;s desktop entry: choose a folder, then extract the archives into it.</extracomment>
        <translation>Извлечь в...</translation>
    </message>
</context>
<context>
    <name>DragOut</name>
    <message>
        <source>  %1 item ready to drag</source>
        <extracomment>The status line; its two leading blanks are its margin. %1 is the count.</extracomment>
        <translation>  Объектов, готовых к перетаскиванию: %1</translation>
    </message>
    <message>
        <source>  %1 items ready to drag</source>
        <translation>  Объектов, готовых к перетаскиванию: %1</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Editor program</source>
        <translation>Программа-редактор</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Редактор</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Редактор</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>&amp;Create a DeskTop Icon</source>
        <translation>&amp;Создать значок на рабочем столе</translation>
    </message>
    <message>
        <source>Create a DeskTop Icon</source>
        <translation>Создать значок на рабочем столе</translation>
    </message>
    <message>
        <source>&amp;Set Corvane Default</source>
        <translation>Corvane по &amp;умолчанию</translation>
    </message>
    <message>
        <source>Set Corvane Default</source>
        <translation>Corvane по умолчанию</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Find members</source>
        <translation>Найти элементы</translation>
    </message>
    <message>
        <source>Part of a path, or a pattern with * and ?</source>
        <translation>Часть пути или шаблон с * и ?</translation>
    </message>
    <message>
        <source>  %1 of %2 files shown</source>
        <extracomment>The status line while a find filters the list; its two leading blanks are its margin. %1 files of %2 are shown.</extracomment>
        <translation>  Показано файлов: %1 из %2</translation>
    </message>
</context>
<context>
    <name>ModePage</name>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Метод</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Размер</translation>
    </message>
    <message>
        <source>&amp;Ratio</source>
        <translation>&amp;Сжатие</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Дата</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Время</translation>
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
        <translation>Режим 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Режим 2</translation>
    </message>
    <message>
        <source>Mode&amp;1</source>
        <translation>Режим&amp;1</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Режим1</translation>
    </message>
    <message>
        <source>Mode&amp;2</source>
        <translation>Режим&amp;2</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Режим2</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>Notebook</name>
    <message>
        <source>Options notebook</source>
        <translation>Блокнот параметров</translation>
    </message>
    <message>
        <source>%1 page</source>
        <extracomment>The accessible name of a notebook page; %1 is the tab&apos;s text.</extracomment>
        <translation>Страница «%1»</translation>
    </message>
</context>
<context>
    <name>OpenArchive</name>
    <message>
        <source>unreadable file</source>
        <translation>нечитаемый файл</translation>
    </message>
    <message>
        <source>File:
&quot;%1&quot;
 is arc type: &quot;%2&quot;
 </source>
        <translation>Файл:
«%1»
 имеет тип архива: «%2»
 </translation>
    </message>
    <message>
        <source>
Error starting ListZip thread.</source>
        <translation>
Ошибка запуска чтения списка архива.</translation>
    </message>
    <message>
        <source>File:
&quot;%1&quot;
 is one of %2 parts of a split file.
 Join the parts to open the archive they make.
 </source>
        <extracomment>A box&apos;s text; %1 is the file opened, %2 the number of parts found.</extracomment>
        <translation>Файл:
«%1»
 является одной из частей разделённого файла (всего частей: %2).
 Объедините части, чтобы открыть архив, который они составляют.
 </translation>
    </message>
    <message>
        <source>File:
&quot;%1&quot;
 is one part of an archive split into parts, which UnZip cannot read as they are.
 Join the parts to open the archive they make.
 </source>
        <extracomment>A box&apos;s text; %1 is the file opened, one part of a set made by zip -s.</extracomment>
        <translation>Файл:
«%1»
 является частью разделённого на части архива, который UnZip не может прочитать в таком виде.
 Объедините части, чтобы открыть архив, который они составляют.
 </translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Corvane - Open Zipfile   </source>
        <extracomment>The Open dialog&apos;s title; its three trailing blanks are part of it.</extracomment>
        <translation>Corvane - Открыть архив Zip   </translation>
    </message>
    <message>
        <source>&lt;Zip Files&gt;</source>
        <translation>&lt;Архивы Zip&gt;</translation>
    </message>
    <message>
        <source>&lt;All Files&gt;</source>
        <translation>&lt;Все файлы&gt;</translation>
    </message>
    <message>
        <source>Open Zipfile</source>
        <translation>Открыть архив Zip</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Zip filename</source>
        <translation>Имя архива Zip</translation>
    </message>
    <message>
        <source>Error accessing: 
&quot;%1&quot;.
 </source>
        <translation>Ошибка доступа: 
«%1».
 </translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Corvane - Options</source>
        <translation>Corvane - Параметры</translation>
    </message>
    <message>
        <source>
Error NB1.
 </source>
        <translation>
Ошибка NB1.
 </translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Редактор</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>the settings file %1 could not be read; it is kept as %2, and a new one is written at the end.</source>
        <extracomment>Printed on standard error at start; %1 is the settings file, %2 the name it was moved to.</extracomment>
        <translation>не удалось прочитать файл настроек %1; он сохранён как %2, а в конце будет записан новый.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Corvane Big Oooops</source>
        <translation>Corvane – серьёзная ошибка</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Testing</source>
        <extracomment>The progress bar&apos;s name for a screen reader while an archive is tested.</extracomment>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Opening</source>
        <extracomment>The progress bar&apos;s name for a screen reader while an archive is opened.</extracomment>
        <translation>Открытие</translation>
    </message>
    <message>
        <source>Extracting to view</source>
        <extracomment>The progress bar&apos;s name while a member is extracted to be viewed.</extracomment>
        <translation>Извлечение для просмотра</translation>
    </message>
    <message>
        <source>Extracting</source>
        <extracomment>The progress bar&apos;s name for a screen reader while members are extracted.</extracomment>
        <translation>Извлечение</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>Beside the progress bar; %1 is a number of seconds.</extracomment>
        <translation>осталось %1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s left</source>
        <extracomment>Beside the progress bar; %1 is minutes, %2 seconds.</extracomment>
        <translation>осталось %1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 min left</source>
        <extracomment>Beside the progress bar; %1 is hours, %2 minutes.</extracomment>
        <translation>осталось %1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 entries/s</source>
        <extracomment>Beside the progress bar of an open; %1 is the number of entries read a second.</extracomment>
        <translation>%1 элем./с</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>Beside the progress bar; %1 is an amount of data in the locale&apos;s units, such as &quot;12.3 MB&quot;, read a second.</extracomment>
        <translation>%1/с</translation>
    </message>
</context>
<context>
    <name>SelectEditorDialog</name>
    <message>
        <source>Corvane - Select Editor</source>
        <translation>Corvane - Выбор редактора</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>
Cannot locate unzip !</source>
        <translation>
Программа unzip не найдена!</translation>
    </message>
</context>
<context>
    <name>WindowJobs</name>
    <message>
        <source>
Extract selected thread!
 </source>
        <translation>
Не удалось начать извлечение выбранных файлов!
 </translation>
    </message>
    <message>
        <source>
Extract all thread!</source>
        <translation>
Не удалось начать извлечение всех файлов!</translation>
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
Исправлена копия архива:
«%1»

 Восстановлено элементов: %2. Они сохранены в:
«%3»
 </translation>
    </message>
</context>
<context>
    <name>WindowSink</name>
    <message>
        <source>&amp;Repair a copy</source>
        <extracomment>The button of a box about a damaged archive: zip makes a repaired copy of it.</extracomment>
        <translation>&amp;Исправить копию</translation>
    </message>
    <message>
        <source>&amp;Join the parts</source>
        <extracomment>The button of a box about one part of a split archive: the parts are joined.</extracomment>
        <translation>&amp;Объединить части</translation>
    </message>
</context>
<context>
    <name>WorkFolder</name>
    <message>
        <source>Error creating temp working directory.
&quot;%1&quot;
 </source>
        <translation>Ошибка создания временной рабочей папки.
«%1»
 </translation>
    </message>
    <message>
        <source>Error accessing: 
&quot;%1&quot;
 </source>
        <translation>Ошибка доступа: 
«%1»
 </translation>
    </message>
</context>
<context>
    <name>batch::Extraction</name>
    <message>
        <source>Cannot move &quot;%1&quot; into place</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the file or folder an extraction could not move to its place.</extracomment>
        <translation>Не удаётся переместить «%1» на место</translation>
    </message>
</context>
<context>
    <name>batch::Progress</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>How much of an extraction is done; %1 and %2 are amounts, as &quot;12.3 MB of 40.0 MB&quot;.</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>The rate of an extraction; %1 is an amount, as &quot;3.4 MB&quot;.</extracomment>
        <translation>%1/с</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time an extraction still needs; %1 is minutes and seconds, as &quot;0:05&quot;.</extracomment>
        <translation>осталось %1</translation>
    </message>
</context>
<context>
    <name>batch::Start</name>
    <message>
        <source>--extract-ask needs a display; use --extract-to DIR</source>
        <extracomment>Without a display there is no folder dialog to choose the target in.</extracomment>
        <translation>Для --extract-ask нужен дисплей; используйте --extract-to DIR</translation>
    </message>
    <message>
        <source>Extract To</source>
        <extracomment>The caption of the folder dialog of &quot;Extract To...&quot;.</extracomment>
        <translation>Извлечь в</translation>
    </message>
</context>
<context>
    <name>batch::Terminal</name>
    <message>
        <source>Wrong password. Password for &quot;%1&quot; in %2: </source>
        <extracomment>Asked at the terminal after a wrong password; %1 is the member, %2 the archive.</extracomment>
        <translation>Неверный пароль. Пароль для «%1» из %2: </translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <extracomment>Asked at the terminal; %1 is the archive.</extracomment>
        <translation>Пароль для %1: </translation>
    </message>
    <message>
        <source>Password for &quot;%1&quot; in %2: </source>
        <extracomment>Asked at the terminal; %1 is the member, %2 the archive.</extracomment>
        <translation>Пароль для «%1» из %2: </translation>
    </message>
</context>
<context>
    <name>batch::Window</name>
    <message>
        <source>Not everything of &quot;%1&quot; was extracted:</source>
        <extracomment>The first line of the one box after an extraction from the file manager or the command line; %1 is the archive. The failures follow, one by one.</extracomment>
        <translation>Из «%1» извлечено не всё:</translation>
    </message>
    <message>
        <source>Extracted</source>
        <extracomment>The accessible name of the progress bar of an extraction.</extracomment>
        <translation>Извлечено</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that stops an extraction and removes what it made.</extracomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <extracomment>The progress window&apos;s line naming the archive; %1 is its file name.</extracomment>
        <translation>Извлечение «%1»</translation>
    </message>
</context>
<context>
    <name>dialogs::ExtractDialog</name>
    <message>
        <source>Error accessing: 
&quot;%1&quot;
 </source>
        <translation>Ошибка доступа: 
«%1»
 </translation>
    </message>
    <message>
        <source>Corvane - Extract Zipfile</source>
        <translation>Corvane - Извлечь из архива Zip</translation>
    </message>
    <message>
        <source>Extract to:</source>
        <translation>Извлечь в:</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Извлечь в</translation>
    </message>
    <message>
        <source>Extract Options</source>
        <translation>Параметры извлечения</translation>
    </message>
    <message>
        <source>&amp;Selected files</source>
        <translation>&amp;Выбранные файлы</translation>
    </message>
    <message>
        <source>Selected files</source>
        <translation>Выбранные файлы</translation>
    </message>
    <message>
        <source>&amp;All files</source>
        <translation>Вс&amp;е файлы</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Заменять</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Заменять</translation>
    </message>
    <message>
        <source>&amp;Folder names</source>
        <translation>Сохранять &amp;пути</translation>
    </message>
    <message>
        <source>Folder names</source>
        <translation>Сохранять пути</translation>
    </message>
    <message>
        <source>&amp;Check out</source>
        <extracomment>After the extraction, the target folder opens in the file manager.</extracomment>
        <translation>&amp;Открыть папку</translation>
    </message>
    <message>
        <source>Check out</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <translation>&amp;Новая папка</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>S&amp;ource folder</source>
        <translation>Папка-&amp;источник</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Папка-источник</translation>
    </message>
    <message>
        <source>Folder         Drive</source>
        <extracomment>The heading over the folder list and the drive list beside it; the blanks set &quot;Drive&quot; over the drive list.</extracomment>
        <translation>Папка         Диск</translation>
    </message>
    <message>
        <source>Folder and drive</source>
        <translation>Папка и диск</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Текущая папка</translation>
    </message>
    <message>
        <source>E&amp;xtract</source>
        <translation>Извле&amp;чь</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Извлечь</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Error accessing: 
&quot;%1&quot;.
 </source>
        <translation>Ошибка доступа: 
«%1».
 </translation>
    </message>
    <message>
        <source>
No files selected.</source>
        <translation>
Не выбрано ни одного файла.</translation>
    </message>
    <message>
        <source>Error accessing 
&quot;%1&quot;.
 </source>
        <translation>Ошибка доступа к 
«%1».
 </translation>
    </message>
</context>
<context>
    <name>dialogs::NewFolderDialog</name>
    <message>
        <source>Zip File Name</source>
        <translation>Имя архива Zip</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>New Folder Name</source>
        <translation>Имя новой папки</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Directory:
&quot;%1&quot;
 already exists.
 </source>
        <translation>Папка:
«%1»
 уже существует.
 </translation>
    </message>
    <message>
        <source>Directory:
&quot;%1&quot;
 was not created.
 </source>
        <translation>Папка:
«%1»
 не создана.
 </translation>
    </message>
</context>
<context>
    <name>dialogs::PasswordDialog</name>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>The password was wrong.
</source>
        <translation>Неверный пароль.
</translation>
    </message>
    <message>
        <source>Password for
&quot;%1&quot;</source>
        <translation>Пароль для
«%1»</translation>
    </message>
    <message>
        <source>
member
&quot;%1&quot;</source>
        <translation>
элемент
«%1»</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>engine::Encryption</name>
    <message>
        <source>Error: Opening &quot;%1&quot;</source>
        <extracomment>A box&apos;s text; %1 is the file zipinfo&apos;s lines were written to.</extracomment>
        <translation>Ошибка открытия «%1»</translation>
    </message>
</context>
<context>
    <name>engine::Extraction</name>
    <message>
        <source>  %1 files extracted to =&gt; &quot;%2&quot;</source>
        <extracomment>The status line after an extraction; %1 is the number of files, %2 the folder. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  Извлечено файлов: %1 =&gt; «%2»</translation>
    </message>
    <message>
        <source>  %1 file extracted to =&gt; &quot;%2&quot;</source>
        <extracomment>The status line after an extraction of one file or none; %1 is that number, %2 the folder. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  Извлечено файлов: %1 =&gt; «%2»</translation>
    </message>
    <message>
        <source>  Stopped: %1</source>
        <extracomment>The status line of work the user stopped; %1 is what it showed before, such as &quot;12 files extracted to =&gt; ...&quot;.</extracomment>
        <translation>  Остановлено: %1</translation>
    </message>
    <message>
        <source>  Extracting - &quot;%1&quot;</source>
        <extracomment>The status line while UnZip writes a member; %1 is the member&apos;s name.</extracomment>
        <translation>  Извлечение - «%1»</translation>
    </message>
    <message>
        <source>
UnZip kept asking for the password of
 &quot;%1&quot;
 and was stopped.
 </source>
        <extracomment>A box&apos;s text; %1 is the member&apos;s name.</extracomment>
        <translation>
UnZip раз за разом запрашивал пароль для
 «%1»
 и был остановлен.
 </translation>
    </message>
    <message>
        <source>Cannot write into &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the folder.</extracomment>
        <translation>Не удаётся записать в «%1»</translation>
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
Этот файл уже был в папке
 «%1»
 и остался без изменений:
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
Эти файлы (%1) уже были в папке
 «%2»
 и остались без изменений:
</translation>
    </message>
    <message>
        <source> and %1 more, all named under Show Details.
</source>
        <extracomment>A box&apos;s text after the first ten names; %1 is how many more files there are.</extracomment>
        <translation> и ещё %1 (полный список — в «Показать подробности»).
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
«Оставить оба» помещает каждую новую копию рядом со старым файлом под именем «имя (2)».
«Заменить» ставит новые копии на место старых файлов.
«Пропустить» отбрасывает новые копии.
 </translation>
    </message>
    <message>
        <source>Keep both</source>
        <extracomment>A button of the box about files kept as they were: both the old file and the archive&apos;s copy stay, the copy under a numbered name.</extracomment>
        <translation>Оставить оба</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>A button of the box about files kept as they were: the archive&apos;s copies replace them.</extracomment>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Leave</source>
        <extracomment>A button of the box about files kept as they were: the archive&apos;s copies are dropped.</extracomment>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>
Not replaced:
 &quot;%1&quot;
 A folder of that name is in its place.
 </source>
        <extracomment>A box&apos;s text; %1 is a file an extraction was to put in place of the old one.</extracomment>
        <translation>
Не заменено:
 «%1»
 На его месте находится папка с таким же именем.
 </translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is a file.</extracomment>
        <translation>Не удаётся записать «%1»</translation>
    </message>
</context>
<context>
    <name>engine::Listing</name>
    <message>
        <source>  Stopped: %1 files listed</source>
        <extracomment>The status line of a listing the user stopped; %1 is the number of files listed.</extracomment>
        <translation>  Остановлено. Файлов в списке: %1</translation>
    </message>
    <message>
        <source>  Accessing - &quot;%1&quot;</source>
        <extracomment>The status line while an archive is listed; %1 is the archive&apos;s path.</extracomment>
        <translation>  Чтение - «%1»</translation>
    </message>
    <message>
        <source>  Sorting  %1 files</source>
        <extracomment>The status line while a long listing is taken in; %1 is the number of files.</extracomment>
        <translation>  Сортировка. Файлов: %1</translation>
    </message>
    <message>
        <source>
Opening list file.
 </source>
        <extracomment>A box&apos;s text: the file the totals were written to could not be read.</extracomment>
        <translation>
Не удалось открыть файл списка.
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
        <translation>Ошибка доступа: 
«%1»
 </translation>
    </message>
</context>
<context>
    <name>engine::Repair</name>
    <message>
        <source>  Repairing a copy of &quot;%1&quot;</source>
        <extracomment>The status line while zip repairs an archive; %1 is its path.</extracomment>
        <translation>  Исправление копии «%1»</translation>
    </message>
    <message>
        <source>  Joining the parts of &quot;%1&quot;</source>
        <extracomment>The status line while the parts of a split archive are joined; %1 is the part opened.</extracomment>
        <translation>  Объединение частей «%1»</translation>
    </message>
    <message>
        <source>  Repair stopped</source>
        <extracomment>The status line after the user stopped a repair.</extracomment>
        <translation>  Исправление остановлено</translation>
    </message>
    <message>
        <source>  Joining stopped</source>
        <extracomment>The status line after the user stopped the joining of parts.</extracomment>
        <translation>  Объединение остановлено</translation>
    </message>
    <message>
        <source>
Cannot repair:
&quot;%1&quot;
</source>
        <extracomment>A box&apos;s first lines, followed by the reason; %1 is the archive&apos;s path.</extracomment>
        <translation>
Не удаётся исправить:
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
Не удаётся объединить части:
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
Для исправления архива или объединения его частей нужна программа zip (Info-ZIP Zip), но она не установлена.
 Установите пакет «zip» и повторите попытку.
 </translation>
    </message>
    <message>
        <source> ... and %1 more
</source>
        <extracomment>The last line of a long list of missing parts; %1 is the number not listed.</extracomment>
        <translation> ... и ещё %1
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
Не удаётся объединить части:
«%1»
 Отсутствуют следующие части:
%2 </translation>
    </message>
    <message>
        <source> zip asked for the part &quot;%1&quot;, which is not there.
 </source>
        <extracomment>Why zip could not finish: %1 is a part of a split set that is not there.</extracomment>
        <translation> zip запросил часть «%1», которой нет.
 </translation>
    </message>
    <message>
        <source> zip had not finished after %1 s and was stopped.
 </source>
        <extracomment>Why zip could not finish: %1 is the number of seconds it was given.</extracomment>
        <translation> zip не завершил работу за %1 с и был остановлен.
 </translation>
    </message>
    <message>
        <source> zip made a joined copy shorter than the parts: some members span too many parts for this zip.
 </source>
        <extracomment>Why a join failed: zip made a copy with far fewer bytes than the parts hold.</extracomment>
        <translation> zip создал объединённую копию меньшего размера, чем сами части: некоторые элементы занимают слишком много частей для этой версии zip.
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
        <translation> zip не нашёл ни одного элемента, который можно восстановить.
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
Не удаётся объединить части:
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
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>ПБ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A size below a kilobyte; %1 is the number of bytes.</extracomment>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>
Not extracted into
&quot;%1&quot;:
 it needs %2, %3 free on %4.
 </source>
        <extracomment>A box&apos;s text when an extraction would not fit: nothing was written. %1 is the folder, %2 the size of what would be extracted, %3 the free space, %4 the root folder of that file system, as in &quot;needs 12.3 GB, 4.1 GB free on /home&quot;.</extracomment>
        <translation>
Ничего не извлечено в папку
«%1»:
 требуется %2, свободно %3 на %4.
 </translation>
    </message>
</context>
<context>
    <name>engine::Test</name>
    <message>
        <source>failed</source>
        <extracomment>A member&apos;s test that UnZip gave no reason for, in the list of failures.</extracomment>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>  %1 file tested</source>
        <extracomment>The status line while an archive is tested; %1 is the number of files tested (one). The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  Проверено файлов: %1</translation>
    </message>
    <message>
        <source>  %1 files tested</source>
        <extracomment>The status line while an archive is tested; %1 is the number of files tested. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  Проверено файлов: %1</translation>
    </message>
    <message>
        <source>
No errors detected in %1 file
 </source>
        <extracomment>A box&apos;s text after a clean test of one file; %1 is that number.</extracomment>
        <translation>
Ошибок не обнаружено. Проверено файлов: %1
 </translation>
    </message>
    <message>
        <source>
No errors detected in %1 files
 </source>
        <extracomment>A box&apos;s text after a clean test; %1 is the number of files tested.</extracomment>
        <translation>
Ошибок не обнаружено. Проверено файлов: %1
 </translation>
    </message>
    <message>
        <source>
Errors detected in
&quot;%1&quot;:
</source>
        <extracomment>A box&apos;s first line over UnZip&apos;s reasons; %1 is the archive&apos;s path.</extracomment>
        <translation>
Обнаружены ошибки в
«%1»:
</translation>
    </message>
    <message>
        <source>
Errors detected in %1 of %2 file:
</source>
        <extracomment>A box&apos;s first line over the failed member; %1 is the number that failed, %2 the number of files tested (one).</extracomment>
        <translation>
Файлов с ошибками: %1 из %2:
</translation>
    </message>
    <message>
        <source>
Errors detected in %1 of %2 files:
</source>
        <extracomment>A box&apos;s first line over the failed members; %1 is the number that failed, %2 the number of files tested.</extracomment>
        <translation>
Файлов с ошибками: %1 из %2:
</translation>
    </message>
    <message>
        <source> ... and %1 more (Show Details...)
</source>
        <extracomment>The last line of a long list of failures; %1 is the number not listed, which the box&apos;s &quot;Show Details...&quot; button shows.</extracomment>
        <translation> ... и ещё %1 (Показать подробности...)
</translation>
    </message>
    <message>
        <source>UnZip ended by signal %1

</source>
        <extracomment>The end of a test report; %1 is the number of the signal that ended UnZip.</extracomment>
        <translation>Работа UnZip прервана сигналом %1

</translation>
    </message>
    <message>
        <source>encrypted with AES, which UnZip 6.0 cannot decrypt</source>
        <extracomment>Why a member was not tested, in the list of failures.</extracomment>
        <translation>зашифрован методом AES, который UnZip 6.0 не может расшифровать</translation>
    </message>
</context>
<context>
    <name>engine::View</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the folder the copy of a member to view was to go in.</extracomment>
        <translation>Не удаётся создать папку «%1»</translation>
    </message>
</context>
<context>
    <name>filetype::Type</name>
    <message>
        <source>Unknown</source>
        <extracomment>The type a refusal names for a file of no kind it knows.</extracomment>
        <translation>Неизвестный</translation>
    </message>
</context>
<context>
    <name>look::EditMenu</name>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Вы&amp;делить всё</translation>
    </message>
</context>
<context>
    <name>mainwin::ClientWindow</name>
    <message>
        <source>Corvane main window</source>
        <translation>Главное окно Corvane</translation>
    </message>
    <message>
        <source>  Click right mouse button for menu.</source>
        <extracomment>The status line before an archive is open; its two leading blanks are its margin.</extracomment>
        <translation>  Щёлкните правой кнопкой мыши, чтобы открыть меню.</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Corvane menu</source>
        <translation>Меню Corvane</translation>
    </message>
    <message>
        <source>Open &amp;Zipfile</source>
        <translation>&amp;Открыть архив Zip</translation>
    </message>
    <message>
        <source>E&amp;xtract</source>
        <translation>&amp;Извлечь</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Просмотр</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Сортировка</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Имя</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Длина</translation>
    </message>
    <message>
        <source>&amp;Date-Time</source>
        <translation>Д&amp;ата и время</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>П&amp;араметры</translation>
    </message>
    <message>
        <source>&amp;Recall</source>
        <extracomment>The submenu of the last nine archives opened.</extracomment>
        <translation>Пос&amp;ледние</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Найти...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>Про&amp;верить</translation>
    </message>
    <message>
        <source>
Cannot locate:
 &quot;%1&quot;
 </source>
        <translation>
Не найдено:
 «%1»
 </translation>
    </message>
    <message>
        <source>%1 is still busy. Exit %1?
</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 ещё занят. Выйти из %1?
</translation>
    </message>
</context>
<context>
    <name>mainwin::FileContainer</name>
    <message>
        <source>Archive members</source>
        <translation>Элементы архива</translation>
    </message>
    <message>
        <source>Member names</source>
        <translation>Имена элементов</translation>
    </message>
    <message>
        <source>Member details</source>
        <translation>Сведения об элементах</translation>
    </message>
</context>
<context>
    <name>unzip::Exit</name>
    <message>
        <source>One or more warning errors were encountered. This includes zipfiles where one or more files was skipped due to unsupported compression method or encryption with an unknown password.</source>
        <translation>Возникли одна или несколько некритических ошибок (предупреждений). Сюда относятся и архивы Zip, в которых один или несколько файлов пропущены из-за неподдерживаемого метода сжатия или шифрования с неизвестным паролем.</translation>
    </message>
    <message>
        <source>A generic error in the zipfile format was detected. Processing may have completed successfully anyway; some broken zipfiles created by other archivers have simple work-arounds.</source>
        <translation>Обнаружена общая ошибка в формате архива Zip. Возможно, обработка всё же завершилась успешно: для некоторых повреждённых архивов Zip, созданных другими архиваторами, есть простые обходные пути.</translation>
    </message>
    <message>
        <source>A severe error in the zipfile format was detected. Processing probably failed immediately.</source>
        <translation>Обнаружена серьёзная ошибка в формате архива Zip. Вероятно, обработка сразу же завершилась неудачей.</translation>
    </message>
    <message>
        <source>UnZip was unable to allocate memory for one or more buffers during program initialization.</source>
        <translation>UnZip не удалось выделить память для одного или нескольких буферов при инициализации программы.</translation>
    </message>
    <message>
        <source>UnZip was unable to allocate memory or unable to obtain a tty (terminal) to read the decryption password(s).</source>
        <translation>UnZip не удалось выделить память или получить tty (терминал) для чтения пароля (паролей) расшифровки.</translation>
    </message>
    <message>
        <source>UnZip was unable to allocate memory during decompression to disk.</source>
        <translation>UnZip не удалось выделить память при распаковке на диск.</translation>
    </message>
    <message>
        <source>UnZip was unable to allocate memory during in-memory decompression.</source>
        <translation>UnZip не удалось выделить память при распаковке в памяти.</translation>
    </message>
    <message>
        <source>Invalid options were specified on the command line.</source>
        <translation>В командной строке указаны недопустимые параметры.</translation>
    </message>
    <message>
        <source>No matching files were found.</source>
        <translation>Подходящие файлы не найдены.</translation>
    </message>
    <message>
        <source>The disk is (or was) full during extraction.</source>
        <translation>Диск заполнен (или был заполнен) во время извлечения.</translation>
    </message>
    <message>
        <source>The end of the ZIP archive was encountered prematurely.</source>
        <translation>Конец архива ZIP встретился раньше, чем ожидалось.</translation>
    </message>
    <message>
        <source>The user aborted UnZip prematurely with control-C (or similar)</source>
        <translation>Пользователь досрочно прервал UnZip нажатием Ctrl+C (или похожим способом)</translation>
    </message>
    <message>
        <source>Testing or extraction of one or more files failed due to unsupported compression methods or unsupported decryption.</source>
        <translation>Не удалось проверить или извлечь один или несколько файлов из-за неподдерживаемого метода сжатия или шифрования.</translation>
    </message>
    <message>
        <source>No files were found due to bad decryption password(s). (If even one file is successfully processed,however,the exit status is 1.)</source>
        <translation>Файлы не найдены из-за неверного пароля (паролей) расшифровки. (Однако если хотя бы один файл обработан успешно, код завершения равен 1.)</translation>
    </message>
    <message>
        <source>UnZip Error: 
%1

Zip File:
&quot;%2&quot;

</source>
        <extracomment>A box&apos;s text; %1 explains UnZip&apos;s exit code, %2 is the archive&apos;s path.</extracomment>
        <translation>Ошибка UnZip: 
%1

Архив Zip:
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
        <translation>Ошибка UnZip: 
Неизвестная ошибка: код ошибки = %1

Архив Zip:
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
Отказано в извлечении:
 «%1»
 Элемент был бы записан за пределами папки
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
UnZip отказался извлекать:
 «%1»
 UnZip не смог обработать этот элемент.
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
UnZip отказался извлекать:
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
Пропущено:
 «%1»
 Неверный пароль.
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
Пропущено:
 «%1»
 Пароль не был введён.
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
Не удаётся извлечь:
 «%1»
 Элемент зашифрован методом AES, который UnZip 6.0 не может расшифровать.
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
Не удаётся извлечь:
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
Не извлечено:
 «%1»
 Данные повреждены: CRC не совпадает.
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
Не извлечено:
 «%1»
 Сжатые данные повреждены или обрезаны.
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
Не удаётся извлечь:
 «%1»
 Элемент %2.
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
UnZip прервал работу: элементы этого архива перекрывают друг друга.
 Такой архив, «zip-бомба», создаётся, чтобы заполнить диск.
 Элементы после перекрытия не были извлечены.
 </translation>
    </message>
</context>
<context>
    <name>unzip::Methods</name>
    <message>
        <source>compressed with %1, which UnZip 6.0 cannot unpack</source>
        <extracomment>Why a member was not unpacked; %1 is a compression method, such as LZMA.</extracomment>
        <translation>сжат методом %1, который UnZip 6.0 не может распаковать</translation>
    </message>
    <message>
        <source> 7z x (from the package p7zip-full) can extract it.
</source>
        <extracomment>The line that suggests another program for members UnZip cannot unpack.</extracomment>
        <translation> Его может извлечь 7z x (из пакета p7zip-full).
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
Пароль слишком длинный.
 UnZip принимает пароли длиной не более 80 байт.
 </translation>
    </message>
    <message>
        <source>
The password holds a line break or a NUL character.
 UnZip cannot read such a password.
 </source>
        <translation>
Пароль содержит перевод строки или символ NUL.
 UnZip не может прочитать такой пароль.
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
        <translation>Не удаётся запустить unzip</translation>
    </message>
    <message>
        <source>
Cannot wait for unzip: %1 (return code = %2)
 </source>
        <extracomment>A box&apos;s text; %1 is the system&apos;s reason, %2 its number.</extracomment>
        <translation>
Не удаётся дождаться завершения unzip: %1 (код возврата = %2)
 </translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the file UnZip&apos;s output was to be written to.</extracomment>
        <translation>Не удаётся создать «%1»</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason; %1 is the file UnZip&apos;s output is written to.</extracomment>
        <translation>Не удаётся закрыть «%1»</translation>
    </message>
    <message>
        <source>Cannot read the output of unzip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>Не удаётся прочитать вывод unzip</translation>
    </message>
    <message>
        <source>Cannot open a terminal for unzip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>Не удаётся открыть терминал для unzip</translation>
    </message>
</context>
<context>
    <name>unzip::TestLines</name>
    <message>
        <source>no result</source>
        <extracomment>A member&apos;s result in a test report when UnZip&apos;s output ended before it gave one.</extracomment>
        <translation>нет результата</translation>
    </message>
</context>
<context>
    <name>unzip::Totals</name>
    <message>
        <source>  %1 %2 %3 bytes uncompressed, %4 bytes compressed:  %5</source>
        <extracomment>The status line after a listing. %1 is the number of files, %2 zipinfo&apos;s own word after its count, %3 and %4 the bytes of the members uncompressed and compressed, %5 the ratio. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  %1 %2 %3 байт без сжатия, %4 байт в сжатом виде:  %5</translation>
    </message>
    <message>
        <source>  %1 files, %2 bytes uncompressed, %3 bytes compressed:  %4</source>
        <extracomment>The status line after a listing. %1 is the number of files, %2 and %3 the bytes of the members uncompressed and compressed, %4 the ratio. The two leading blanks keep the text off the status line&apos;s edge.</extracomment>
        <translation>  Файлов: %1, %2 байт без сжатия, %3 байт в сжатом виде:  %4</translation>
    </message>
    <message>
        <source>  %1 file, %2 bytes uncompressed, %3 bytes compressed:  %4</source>
        <extracomment>The status line after a listing of one file; %1 is that number, %2 and %3 the bytes uncompressed and compressed, %4 the ratio.</extracomment>
        <translation>  Файлов: %1, %2 байт без сжатия, %3 байт в сжатом виде:  %4</translation>
    </message>
</context>
<context>
    <name>unzip::Zip</name>
    <message>
        <source>Cannot start zip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>Не удаётся запустить zip</translation>
    </message>
    <message>
        <source>Cannot read the output of zip</source>
        <extracomment>What failed, in a box that goes on with the system&apos;s reason.</extracomment>
        <translation>Не удаётся прочитать вывод zip</translation>
    </message>
</context>
<context>
    <name>util::CodePage</name>
    <message>
        <source>Western DOS (&amp;850)</source>
        <translation>Западноевропейская DOS (&amp;850)</translation>
    </message>
    <message>
        <source>US DOS (&amp;437)</source>
        <translation>DOS США (&amp;437)</translation>
    </message>
    <message>
        <source>Central European DOS (8&amp;52)</source>
        <translation>Центральноевропейская DOS (8&amp;52)</translation>
    </message>
    <message>
        <source>Cyrillic DOS (8&amp;66)</source>
        <translation>Кириллица DOS (8&amp;66)</translation>
    </message>
    <message>
        <source>Greek DOS (&amp;737)</source>
        <translation>Греческая DOS (&amp;737)</translation>
    </message>
    <message>
        <source>Windows Western (125&amp;2)</source>
        <translation>Западноевропейская Windows (125&amp;2)</translation>
    </message>
    <message>
        <source>Windows Cyrillic (125&amp;1)</source>
        <translation>Кириллица Windows (125&amp;1)</translation>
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
Отказано в извлечении:
 «%1»
 В кодировке %2 это имя равно «.» или «..» либо содержит «/» или управляющий символ.
 </translation>
    </message>
</context>
</TS>
