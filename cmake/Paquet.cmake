# Install rules and the Debian package.
include(GNUInstallDirs)

# Installed programs find Qt among the system's libraries: they need no run path.
set_target_properties(calcivore calcivore-atelier PROPERTIES INSTALL_RPATH "")
install(TARGETS calcivore calcivore-atelier calcivore-solve RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/calcivore.desktop
  ${PROJECT_SOURCE_DIR}/packaging/org.calcivore.Atelier.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Manual pages are installed compressed, as Debian expects them.
set(page_manuel ${CMAKE_CURRENT_BINARY_DIR}/calcivore-solve.1.gz)
add_custom_command(OUTPUT ${page_manuel}
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/calcivore-solve.1 > ${page_manuel}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/calcivore-solve.1 VERBATIM)
add_custom_target(page_manuel ALL DEPENDS ${page_manuel})
install(FILES ${page_manuel} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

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
# The dependencies come from the programs' shared libraries, through dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own French texts for the workshop's standard dialogs and menus.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)
include(CPack)
