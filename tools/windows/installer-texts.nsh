; SPDX-FileCopyrightText: 2026 Vexlume Team
; SPDX-License-Identifier: GPL-3.0-or-later
; The installer's own texts, in each of its languages (installer.nsi); NSIS's language files give
; the rest.

LangString SectionProgram ${LANG_ENGLISH} "Program"
LangString SectionStartMenu ${LANG_ENGLISH} "Start menu shortcut"
LangString SectionDesktop ${LANG_ENGLISH} "Desktop shortcut"
LangString ProgramRunning ${LANG_ENGLISH} "$(^Name) is running. Close it, then click Retry."
LangString NothingChanged ${LANG_ENGLISH} "$(^Name) is running: nothing was changed."
LangString FilesLeft ${LANG_ENGLISH} "Some files could not be removed, among them $left. $(^Name) stays listed among the installed programs: close what uses the files, then uninstall again."

LangString SectionProgram ${LANG_GERMAN} "Programm"
LangString SectionStartMenu ${LANG_GERMAN} "Verknüpfung im Startmenü"
LangString SectionDesktop ${LANG_GERMAN} "Verknüpfung auf dem Desktop"
LangString ProgramRunning ${LANG_GERMAN} "$(^Name) läuft noch. Schließen Sie das Programm und klicken Sie dann auf „Wiederholen“."
LangString NothingChanged ${LANG_GERMAN} "$(^Name) läuft noch: Es wurde nichts geändert."
LangString FilesLeft ${LANG_GERMAN} "Einige Dateien konnten nicht entfernt werden, darunter $left. $(^Name) bleibt in der Liste der installierten Programme: Schließen Sie, was die Dateien verwendet, und deinstallieren Sie dann erneut."

LangString SectionProgram ${LANG_FRENCH} "Programme"
LangString SectionStartMenu ${LANG_FRENCH} "Raccourci dans le menu Démarrer"
LangString SectionDesktop ${LANG_FRENCH} "Raccourci sur le Bureau"
LangString ProgramRunning ${LANG_FRENCH} "$(^Name) est en cours d’exécution. Fermez-le, puis cliquez sur Réessayer."
LangString NothingChanged ${LANG_FRENCH} "$(^Name) est en cours d’exécution : rien n’a été modifié."
LangString FilesLeft ${LANG_FRENCH} "Certains fichiers n’ont pas pu être supprimés, dont $left. $(^Name) reste dans la liste des programmes installés : fermez ce qui utilise ces fichiers, puis relancez la désinstallation."

LangString SectionProgram ${LANG_SPANISH} "Programa"
LangString SectionStartMenu ${LANG_SPANISH} "Acceso directo en el menú Inicio"
LangString SectionDesktop ${LANG_SPANISH} "Acceso directo en el escritorio"
LangString ProgramRunning ${LANG_SPANISH} "$(^Name) se está ejecutando. Ciérrelo y haga clic en Reintentar."
LangString NothingChanged ${LANG_SPANISH} "$(^Name) se está ejecutando: no se ha cambiado nada."
LangString FilesLeft ${LANG_SPANISH} "No se pudieron eliminar algunos archivos, entre ellos $left. $(^Name) sigue en la lista de programas instalados: cierre lo que esté usando esos archivos y vuelva a desinstalarlo."

LangString SectionProgram ${LANG_PORTUGUESEBR} "Programa"
LangString SectionStartMenu ${LANG_PORTUGUESEBR} "Atalho no menu Iniciar"
LangString SectionDesktop ${LANG_PORTUGUESEBR} "Atalho na área de trabalho"
LangString ProgramRunning ${LANG_PORTUGUESEBR} "O $(^Name) está em execução. Feche-o e clique em Repetir."
LangString NothingChanged ${LANG_PORTUGUESEBR} "O $(^Name) está em execução: nada foi alterado."
LangString FilesLeft ${LANG_PORTUGUESEBR} "Não foi possível remover alguns arquivos, entre eles $left. O $(^Name) continua na lista de programas instalados: feche o que estiver usando esses arquivos e desinstale novamente."

LangString SectionProgram ${LANG_POLISH} "Program"
LangString SectionStartMenu ${LANG_POLISH} "Skrót w menu Start"
LangString SectionDesktop ${LANG_POLISH} "Skrót na pulpicie"
LangString ProgramRunning ${LANG_POLISH} "Program $(^Name) jest uruchomiony. Zamknij go, a następnie kliknij „Ponów próbę”."
LangString NothingChanged ${LANG_POLISH} "Program $(^Name) jest uruchomiony: niczego nie zmieniono."
LangString FilesLeft ${LANG_POLISH} "Nie udało się usunąć niektórych plików, w tym $left. Program $(^Name) pozostaje na liście zainstalowanych programów: zamknij to, co używa tych plików, i odinstaluj go ponownie."

LangString SectionProgram ${LANG_RUSSIAN} "Программа"
LangString SectionStartMenu ${LANG_RUSSIAN} "Ярлык в меню «Пуск»"
LangString SectionDesktop ${LANG_RUSSIAN} "Ярлык на рабочем столе"
LangString ProgramRunning ${LANG_RUSSIAN} "Программа $(^Name) запущена. Закройте её и нажмите «Повторить»."
LangString NothingChanged ${LANG_RUSSIAN} "Программа $(^Name) запущена: ничего не изменено."
LangString FilesLeft ${LANG_RUSSIAN} "Не удалось удалить некоторые файлы, в том числе $left. Программа $(^Name) остаётся в списке установленных программ: закройте то, что использует эти файлы, и удалите её снова."
