// The ids of the dialogs and their controls. Each control's object name is "id<n>" (see
// ObjectId), by which screen readers' tests and the widget tests find it; the numbers are
// the ones the dialogs have always had. The popup menu's commands are mainwin::Command,
// the edit menu's look::EditCommand.
#pragma once

#include <QString>

namespace id {

// The object name of control `controlId`.
inline QString ObjectId(int controlId) {
    return QStringLiteral("id%1").arg(controlId);
}

inline constexpr int ProgramIcon = 9;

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
inline constexpr int SelectedFilesRadio = 162;
inline constexpr int AllFilesRadio = 163;
inline constexpr int OverwriteCheck = 164;
inline constexpr int FolderNamesCheck = 165;
inline constexpr int ExtractToLabel = 166;
inline constexpr int FolderDriveHeading = 168;
inline constexpr int ExtractOptionsGroup = 169;
inline constexpr int CurrentFolderHolder = 171;
inline constexpr int SourceFolderButton = 173;
inline constexpr int CheckOutCheck = 175;
inline constexpr int NewFolderButton = 268;

// New Folder dialog 1087
inline constexpr int NewFolderDialog = 1087;
inline constexpr int NewFolderName = 1086;
inline constexpr int NewFolderGroup = 1088;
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
inline constexpr int Mode1Group = 144;
inline constexpr int Mode2Group = 145;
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

// Password dialog
inline constexpr int PasswordDialog = 1120;
inline constexpr int PasswordText = 1121;
inline constexpr int PasswordField = 1122;

}  // namespace id
