// Numeric ids of Corvane's windows, dialogs, controls, menu items and message-box answers.
// The code names them from here, never as bare numbers.
#pragma once

namespace id {

// Main window children
inline constexpr int FileContainer = 25;
// Main window ids are scattered among those of menus and dialogs, so an id's size doesn't tell
// what kind of thing it names.
inline constexpr int StatusLine = 108;
inline constexpr int RecallList = 125;
inline constexpr int ProgramIcon = 9;

// Popup menu 26
inline constexpr int PopupMenu = 26;
inline constexpr int CmdOpenZipfile = 101;
inline constexpr int CmdOptions = 102;
inline constexpr int CmdExtract = 103;
// Lies outside the run 101 to 103 of the commands above, so a range test over those would miss it.
inline constexpr int CmdView = 24;
inline constexpr int MenuSort = 154;
inline constexpr int CmdSortName = 155;
inline constexpr int CmdSortLength = 156;
inline constexpr int CmdSortDateTime = 157;
inline constexpr int MenuRecall = 126;
// Both ends belong to the range: 608 - 600 + 1 = 9 ids, as many as the recall list holds entries.
// Entry 0 pairs with 600 and entry 8 with 608, so a longer list needs a wider range here.
inline constexpr int CmdRecallFirst = 600;
inline constexpr int CmdRecallLast = 608;

// Dialog buttons shared by several dialogs
inline constexpr int DidOk = 1;
inline constexpr int DidCancel = 2;

// Open Zipfile dialog (standard file dialog ids)
inline constexpr int FdDriveList = 260;
inline constexpr int FdFolderList = 264;

// Extract dialog 167
inline constexpr int ExtractDialog = 167;
inline constexpr int ExtractButton = 160;
inline constexpr int ExtractToCombo = 161;
// From here to FolderNamesCheck the ids follow ExtractOption: 162 + kOverwrite (2) is 164,
// OverwriteCheck.
inline constexpr int SelectedFilesRadio = 162;
inline constexpr int AllFilesRadio = 163;
inline constexpr int OverwriteCheck = 164;
inline constexpr int FolderNamesCheck = 165;
inline constexpr int ExtractToLabel = 166;
inline constexpr int FolderDriveHeading = 168;
inline constexpr int ExtractOptionsGroup = 169;
inline constexpr int CurrentFolderHolder = 171;
inline constexpr int SourceFolderButton = 173;
// Breaks the run that starts at SelectedFilesRadio: 162 + kCheckOut (4) would be 166, which is
// ExtractToLabel, so this option can't be reached by adding its index.
inline constexpr int CheckOutCheck = 175;
inline constexpr int NewFolderButton = 268;

// New Folder dialog 1087
inline constexpr int NewFolderDialog = 1087;
inline constexpr int NewFolderName = 1086;
inline constexpr int NewFolderGroup = 1088;
// This 172 and the 174 below fall between ids of the Extract dialog (171, 173, 175); they are
// taken, not free for a new control there.
inline constexpr int ZipFileNameButton = 172;
inline constexpr int NewFolderCreated = 174;

// Options notebook 118 and its pages
inline constexpr int OptionsDialog = 118;
inline constexpr int Notebook = 119;
inline constexpr int AboutPage = 23;
inline constexpr int ModePage = 140;
inline constexpr int EditorPage = 124;
inline constexpr int SelectEditorDialog = 117;
inline constexpr int AboutGroup = 2100;
inline constexpr int AboutName = 2101;
inline constexpr int AboutContact = 2102;
inline constexpr int AboutVersion = 20;
inline constexpr int ModeChange = 141;
inline constexpr int Mode1Radio = 142;
inline constexpr int Mode2Radio = 143;
// Each group's id is its radio button's plus 2: 142 goes with 144, and 143 with 145.
inline constexpr int Mode1Group = 144;
inline constexpr int Mode2Group = 145;
// The eight column checks keep the order of OptionalColumn, so 146 + kColCrc32 (5) gives 151,
// CheckCrc32. Reordering either list breaks that match.
inline constexpr int CheckMethod = 146;
inline constexpr int CheckSize = 147;
inline constexpr int CheckRatio = 148;
inline constexpr int CheckDate = 149;
inline constexpr int CheckTime = 150;
inline constexpr int CheckCrc32 = 151;
inline constexpr int CheckEAs = 152;
inline constexpr int CheckACLs = 153;
inline constexpr int EditorField = 121;
inline constexpr int EditorButton = 122;
inline constexpr int DesktopIconButton = 123;
inline constexpr int EditorLine = 127;
inline constexpr int SetDefaultCheck = 128;

// Entry-field context menu 1099
inline constexpr int EditMenu = 1099;
// The ids count down from the menu's own 1099, so in a range test EditSelectAll (1094) is the
// lower end.
inline constexpr int EditCut = 1098;
inline constexpr int EditCopy = 1097;
inline constexpr int EditPaste = 1096;
inline constexpr int EditDelete = 1095;
inline constexpr int EditSelectAll = 1094;

// Password dialog
inline constexpr int PasswordDialog = 1120;
inline constexpr int PasswordText = 1121;
inline constexpr int PasswordField = 1122;

// Message-box results
inline constexpr int MbidOk = 1;
inline constexpr int MbidCancel = 2;
inline constexpr int MbidYes = 6;
inline constexpr int MbidNo = 7;

}  // namespace id
