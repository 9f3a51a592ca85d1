; SPDX-FileCopyrightText: 2026 Vexlume Team
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: makensis -DVERSION=... -DVERSION4=<it in four parts> -DSTAGE=<portable folder>
; -DFILES=<its removal lines> -DSIZE_KB=<the staged files' size> -DICON=<the program's .ico>
; -DOUTFILE=... (tools/windows/package.sh). Installs for all users under Program Files or, chosen on
; its page or with /CurrentUser, for the user alone under their Programs folder; adds Start-menu
; (and, when chosen, desktop) shortcuts and an uninstaller listed among the installed programs.
; /S installs and uninstalls silently. Neither replaces nor removes a program that runs.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Vexlume Script Maker"
!define EXE "vexlume-script-maker.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VexlumeScriptMaker"
; The mutex the program holds while it runs (platform/running_mark.cpp).
!define RUNNING_MARK "VexlumeScriptMaker"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
; A second install goes where, and for whom, the first one went.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh

Name "${PRODUCT}"
VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "Vexlume Team"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright 2026 Vexlume Team. GNU GPL version 3 or later."
OutFile "${OUTFILE}"
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION runInstalled

!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The languages the program speaks; Windows' own language picks one, English where none fits.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Russian"
!include /CHARSET=UTF8 "installer-texts.nsh"

Var left ; the first installed file the uninstaller could not remove

; Waits, as long as the user retries, until the program no longer runs; aborts, changing nothing,
; when they cancel or nobody can be asked (/S: the exit status is 2).
!macro WAIT_UNTIL_CLOSED UN
Function ${UN}waitUntilClosed
    ${Do}
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MARK}") p .r0'
        ${If} $0 == 0
            Return
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r0)'
        DetailPrint "$(ProgramRunning)"
        ${If} ${Silent}
            Abort "$(NothingChanged)"
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" IDRETRY +2
        Abort "$(NothingChanged)"
    ${Loop}
FunctionEnd
!macroend
!insertmacro WAIT_UNTIL_CLOSED ""
!insertmacro WAIT_UNTIL_CLOSED "un."

; Removes one installed file, keeping the first one that stays.
!macro RemoveFile FILE
    Delete "${FILE}"
    ${If} ${FileExists} "${FILE}"
    ${AndIf} $left == ""
        StrCpy $left "${FILE}"
    ${EndIf}
!macroend

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Section "$(SectionProgram)" SectionProgram
    SectionIn RO
    ${If} ${FileExists} "$INSTDIR\${EXE}"
        Call waitUntilClosed
    ${EndIf}
    SetOutPath "$INSTDIR"
    File /r "${STAGE}/*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Vexlume Team"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "$(SectionStartMenu)" SectionStartMenu
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${EXE}"
SectionEnd

Section /o "$(SectionDesktop)" SectionDesktop
    CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\${EXE}"
SectionEnd

; "Run" on the last page starts the program as the user who is logged on, not with the
; installer's administrator rights: Explorer runs as that user and starts what it is handed.
Function runInstalled
    ${If} $MultiUser.Privileges == "Admin"
        Exec '"$WINDIR\explorer.exe" "$INSTDIR\${EXE}"'
    ${Else}
        Exec '"$INSTDIR\${EXE}"'
    ${EndIf}
FunctionEnd

Function un.onInit
    ; The uninstaller's folder is the install it belongs to, whatever else is installed.
    StrCpy $R0 $INSTDIR
    !insertmacro MULTIUSER_UNINIT
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $R0
        Call un.MultiUser.InstallMode.CurrentUser
    ${ElseIf} $1 == $R0
        Call un.MultiUser.InstallMode.AllUsers
    ${EndIf}
    StrCpy $INSTDIR $R0
FunctionEnd

Section "Uninstall"
    Call un.waitUntilClosed
    ; Only what was installed: the folder may have been one of the user's.
    StrCpy $left ""
    !include "${FILES}"
    ; The entry and the shortcuts stay while a file does: the uninstaller is still the way to
    ; remove the rest.
    ${If} $left != ""
        DetailPrint "$(FilesLeft)"
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(FilesLeft)" /SD IDOK
        SetErrorLevel 3
        Return
    ${EndIf}
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$DESKTOP\${PRODUCT}.lnk"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
