<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutPage</name>
    <message>
        <source>About Corvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Association</name>
    <message>
        <source>
Query profile data.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Not enough memory.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop object &quot;%1&quot; not found.
 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Error writing zip association data.
 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodePageMenu</name>
    <message>
        <source>Code &amp;page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACLs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRC-32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopObject</name>
    <message>
        <source>Create Desktop Icon ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DragOut</name>
    <message>
        <source>  %1 item ready to drag</source>
        <extracomment>The status line; its two leading blanks are its margin. %1 is the count.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 items ready to drag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Editor program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create a DeskTop Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a DeskTop Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set Corvane Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Corvane Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of a path, or a pattern with * and ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 of %2 files shown</source>
        <extracomment>The status line while a find filters the list; its two leading blanks are its margin. %1 files of %2 are shown.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModePage</name>
    <message>
        <source>&amp;Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CRC-32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;EAs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ACLs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode&amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notebook</name>
    <message>
        <source>Options notebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 page</source>
        <extracomment>The accessible name of a notebook page; %1 is the tab&apos;s text.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenArchive</name>
    <message>
        <source>unreadable file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:
&quot;%1&quot;
 is arc type: &quot;%2&quot;
 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Error starting ListZip thread.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>Corvane - Open Zipfile   </source>
        <extracomment>The Open dialog&apos;s title; its three trailing blanks are part of it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Zip Files&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;All Files&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Zipfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error accessing: 
&quot;%1&quot;.
 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Corvane - Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Error NB1.
 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Corvane Big Oooops</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectEditorDialog</name>
    <message>
        <source>Corvane - Select Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>
Cannot locate unzip !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowJobs</name>
    <message>
        <source>
Extract selected thread!
 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Extract all thread!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkFolder</name>
    <message>
        <source>Error creating temp working directory.
&quot;%1&quot;
 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error accessing: 
&quot;%1&quot;
 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dialogs::ExtractDialog</name>
    <message>
        <source>Error accessing: 
&quot;%1&quot;
 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane - Extract Zipfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Selected files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Folder names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ource folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder         Drive</source>
        <extracomment>The heading over the folder list and the drive list beside it; the blanks set &quot;Drive&quot; over the drive list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder and drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error accessing: 
&quot;%1&quot;.
 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
No files selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error accessing 
&quot;%1&quot;.
 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dialogs::NewFolderDialog</name>
    <message>
        <source>Zip File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory:
&quot;%1&quot;
 already exists.
 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory:
&quot;%1&quot;
 was not created.
 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dialogs::PasswordDialog</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password was wrong.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password for
&quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
member
&quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainwin::ClientWindow</name>
    <message>
        <source>Corvane main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Click right mouse button for menu.</source>
        <extracomment>The status line before an archive is open; its two leading blanks are its margin.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Zipfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date-Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Cannot locate:
 &quot;%1&quot;
 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is still busy. Exit %1?
</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainwin::FileContainer</name>
    <message>
        <source>Archive members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
