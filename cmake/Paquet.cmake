# Install rules and the Debian package.
include(GNUInstallDirs)

# The window is a game, installed where Debian puts games; calcivore-solve is a tool for scripts,
# which must find it on the PATH of services and of sudo too, and these leave games/ out.
set(CALCIVORE_INSTALL_JEUXDIR games CACHE STRING "Where the window program is installed")

# Installed programs find Qt among the system's libraries: they need no run path.
set_target_properties(calcivore calcivore-atelier PROPERTIES INSTALL_RPATH "")
install(TARGETS calcivore calcivore-atelier RUNTIME DESTINATION ${CALCIVORE_INSTALL_JEUXDIR})
install(TARGETS calcivore-solve RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The workshop has an entry of its own and shares the window's icon.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.calcivore.Atelier.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The desktop entry, the AppStream metadata and the icon share the application's id.
set(id_appli org.calcivore.Calcivore)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${id_appli}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${id_appli}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/icones/${id_appli}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(taille 48x48 128x128 256x256)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icones/${taille}/${id_appli}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}/apps)
endforeach()

# Manual pages and the changelog are installed compressed, as Debian expects them; -n leaves the
# file's name and time out, so that the package is the same from one build to the next.
function(calcivore_gzip source destination nom)
  set(sortie ${CMAKE_CURRENT_BINARY_DIR}/gz/${nom}.gz)
  add_custom_command(OUTPUT ${sortie}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/gz
    COMMAND gzip -9 -n -c ${source} > ${sortie}
    DEPENDS ${source} VERBATIM)
  add_custom_target(gz_${nom} ALL DEPENDS ${sortie})
  install(FILES ${sortie} DESTINATION ${destination})
endfunction()

# calcivore-solve's page is made by help2man from the program's own --help and --version, so that
# it says what the program says; calcivore-solve.h2m adds the sections the help has no place for,
# and calcivore-solve.sed puts right what help2man reads amiss in the help's layout. help2man reads
# the help's French headings ("Usage :", "Options :") and names the sections in French only under a
# French locale, which the build compiles for itself rather than depend on the machine's. The
# page's date is the changelog's, so that it stays the same from one build to the next.
find_program(CALCIVORE_HELP2MAN help2man REQUIRED)
find_program(CALCIVORE_LOCALEDEF localedef REQUIRED)
find_program(CALCIVORE_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
execute_process(COMMAND ${CALCIVORE_PARSECHANGELOG} -l ${changelog} -S Timestamp
  OUTPUT_VARIABLE date_changelog OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(locales ${CMAKE_CURRENT_BINARY_DIR}/locales)
add_custom_command(OUTPUT ${locales}/fr_FR.UTF-8/LC_CTYPE
  COMMAND ${CMAKE_COMMAND} -E make_directory ${locales}
  COMMAND ${CALCIVORE_LOCALEDEF} -i fr_FR -f UTF-8 ${locales}/fr_FR.UTF-8
  VERBATIM)
set(page_solve ${CMAKE_CURRENT_BINARY_DIR}/man/calcivore-solve.1)
add_custom_command(OUTPUT ${page_solve}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
  COMMAND ${CMAKE_COMMAND} -E env LOCPATH=${locales} SOURCE_DATE_EPOCH=${date_changelog}
    ${CALCIVORE_HELP2MAN} --locale=fr_FR.UTF-8 --section=1 "--manual=Commandes utilisateur"
    --no-info --include=${PROJECT_SOURCE_DIR}/packaging/calcivore-solve.h2m
    --output=${page_solve}.help2man $<TARGET_FILE:calcivore-solve>
  COMMAND sed -f ${PROJECT_SOURCE_DIR}/packaging/calcivore-solve.sed ${page_solve}.help2man
    > ${page_solve}
  DEPENDS calcivore-solve ${locales}/fr_FR.UTF-8/LC_CTYPE
    ${PROJECT_SOURCE_DIR}/packaging/calcivore-solve.h2m
    ${PROJECT_SOURCE_DIR}/packaging/calcivore-solve.sed
  VERBATIM)
calcivore_gzip(${page_solve} ${CMAKE_INSTALL_MANDIR}/man1 calcivore-solve.1)

calcivore_gzip(${PROJECT_SOURCE_DIR}/packaging/calcivore.6 ${CMAKE_INSTALL_MANDIR}/man6
  calcivore.6)
calcivore_gzip(${PROJECT_SOURCE_DIR}/packaging/calcivore-atelier.6 ${CMAKE_INSTALL_MANDIR}/man6
  calcivore-atelier.6)
calcivore_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_INSTALL_DOCDIR} changelog)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME calcivore)

set(CALCIVORE_MAINTENEUR "Équipe Calcivore <equipe@calcivore.invalid>"
  CACHE STRING "The package's Maintainer field")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calcivore)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${CALCIVORE_MAINTENEUR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solveur du jeu des chiffres")
# CPack puts the summary first and indents each line of the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Calcivore trouve, pour six plaques tirées parmi vingt-huit et un nombre de
100 à 999, le compte exact ou le plus proche avec les quatre opérations, et
l'écrit en étapes de calcul. Une fenêtre permet de tirer un jeu au hasard ou
de le choisir ; la commande calcivore-solve donne les mêmes réponses aux
scripts, en texte ou en JSON. L'atelier calcivore-atelier vérifie le calcul
du joueur et le compare au meilleur possible, en partie libre ou contre la
montre.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies come from the programs' shared libraries, through dpkg-shlibdeps, and Qt SQL's
# SQLite driver, a plugin that no library names, which the workshop's history is kept with. Qt's
# own French texts (context menus) come from a package of data that no library names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6sql6-sqlite)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)
include(CPack)
