# Every test runs in the same environment whatever the machine or the session that runs it: the
# C.UTF-8 locale, UTC, no platform theme, style or scaling of the desktop, the DejaVu fonts alone,
# and a home and XDG folders of its own, emptied at the start of each run. A test about the desktop
# varies one of these on purpose (its fonts, with FONTCONFIG_FILE, below) or in its own code.
#
# Each test also has a time limit of a few times its usual length, so that a hang fails at once and
# names the test; under the sanitizers, which slow everything down, the limits are longer.

set(CALCIVORE_ENVIRONNEMENTS ${CMAKE_BINARY_DIR}/environnement-tests)
set(CALCIVORE_POLICES ${PROJECT_SOURCE_DIR}/tests/polices)
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=(address|thread)")
  set(CALCIVORE_FACTEUR_DELAI 4)
else()
  set(CALCIVORE_FACTEUR_DELAI 1)
endif()

# What the session may have set and a test must not see.
set(CALCIVORE_VARIABLES_RETIREES LANGUAGE LC_ADDRESS LC_COLLATE LC_CTYPE LC_IDENTIFICATION
  LC_MEASUREMENT LC_MESSAGES LC_MONETARY LC_NAME LC_NUMERIC LC_PAPER LC_TELEPHONE LC_TIME
  QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
  QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY QT_FONT_DPI
  QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
  QT_LOGGING_RULES QT_IM_MODULE DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP
  XDG_SESSION_TYPE DESKTOP_SESSION KDE_FULL_SESSION KDE_SESSION_VERSION GNOME_DESKTOP_SESSION_ID
  GTK_THEME GTK_MODULES FONTCONFIG_PATH XDG_CONFIG_DIRS XDG_DATA_DIRS DBUS_SESSION_BUS_ADDRESS
  SESSION_MANAGER XAUTHORITY)

# The environment of the tests of the program or suite `dossier`, in `environnement`, `retirees`
# and `delai` of the caller:
#   ECRAN offscreen|reel  the Qt platform: offscreen, or the X server the test starts itself
#   POLICES <name>        the font configuration tests/polices/<name>.conf (dejavu by default)
#   DELAI <seconds>       the time limit in a release build (20 by default)
function(calcivore_proprietes_test dossier)
  cmake_parse_arguments(ARG "" "ECRAN;POLICES;DELAI" "" ${ARGN})
  if(NOT ARG_POLICES)
    set(ARG_POLICES dejavu)
  endif()
  if(NOT ARG_DELAI)
    set(ARG_DELAI 20)
  endif()
  set(racine ${CALCIVORE_ENVIRONNEMENTS}/${dossier})
  set_property(GLOBAL APPEND PROPERTY CALCIVORE_DOSSIERS_TESTS ${racine})
  set(environnement LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC HOME=${racine}/maison
    XDG_CONFIG_HOME=${racine}/config XDG_DATA_HOME=${racine}/donnees XDG_CACHE_HOME=${racine}/cache
    XDG_STATE_HOME=${racine}/etat XDG_RUNTIME_DIR=${racine}/execution
    FONTCONFIG_FILE=${CALCIVORE_POLICES}/${ARG_POLICES}.conf)
  set(retirees ${CALCIVORE_VARIABLES_RETIREES})
  if(ARG_ECRAN STREQUAL "offscreen")
    list(APPEND environnement QT_QPA_PLATFORM=offscreen)
  else()
    list(APPEND retirees QT_QPA_PLATFORM)
  endif()
  list(TRANSFORM retirees APPEND "=unset:")
  math(EXPR delai "${ARG_DELAI} * ${CALCIVORE_FACTEUR_DELAI}")
  set(environnement "${environnement}" PARENT_SCOPE)
  set(retirees "${retirees}" PARENT_SCOPE)
  set(delai ${delai} PARENT_SCOPE)
endfunction()

# One test `nom`, its command after COMMAND, in the fixed environment; the other arguments are
# those of calcivore_proprietes_test. Its folders are its own.
function(calcivore_test nom)
  cmake_parse_arguments(ARG "" "ECRAN;POLICES;DELAI" "COMMAND" ${ARGN})
  add_test(NAME ${nom} COMMAND ${ARG_COMMAND})
  calcivore_proprietes_test(${nom} ECRAN "${ARG_ECRAN}" POLICES "${ARG_POLICES}"
    DELAI "${ARG_DELAI}")
  set_tests_properties(${nom} PROPERTIES ENVIRONMENT "${environnement}"
    ENVIRONMENT_MODIFICATION "${retirees}" TIMEOUT ${delai} FIXTURES_REQUIRED environnement_tests)
endfunction()

# A Qt Test suite, built as executable `nom`, on the offscreen platform under each font
# configuration of the suite: DejaVu alone (test `nom`), monospace resolved to the dual-width Noto
# Sans Mono (`nom.noto-mono`), and to a proportional face (`nom.mono-proportionnel`). A suite whose
# results cannot depend on the fonts (it checks texts, states, files or figures, not how text is
# laid out or drawn) says UNE_POLICE and runs once, under DejaVu alone. Without a word, three runs.
function(calcivore_test_qt nom)
  cmake_parse_arguments(ARG "UNE_POLICE" "" "" ${ARGN})
  calcivore_test(${nom} ECRAN offscreen DELAI 30 COMMAND ${nom})
  if(ARG_UNE_POLICE)
    return()
  endif()
  foreach(polices noto-mono mono-proportionnel)
    calcivore_test(${nom}.${polices} ECRAN offscreen POLICES ${polices} DELAI 30 COMMAND ${nom})
  endforeach()
endfunction()

# The GoogleTest suite of executable `cible`, one CTest test a case, in the fixed environment.
# LONGS gives the cases that take longer their own limits, as "Suite.Cas=seconds".
#
# A parameterised case is named by its suite's name generator alone (NO_PRETTY_VALUES): the value
# of its parameter, which GoogleTest may print as an object's bytes, pointers among them, would make
# a name that changes at every run, that LONGS and `ctest -R` cannot give.
function(calcivore_gtest cible)
  cmake_parse_arguments(ARG "" "DELAI" "LONGS" ${ARGN})
  gtest_discover_tests(${cible} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
  calcivore_proprietes_test(${cible} DELAI "${ARG_DELAI}")
  # The cases are only known when CTest runs: the file gtest_discover_tests generates lists them
  # in ${cible}_TESTS once the suite is built, and this second file, read after it, sets their
  # properties. A name in LONGS that no case has would leave its case on the common limit unseen:
  # CTest stops there, before any test runs, and says which name.
  set(contenu "")
  set(limites "")
  foreach(long IN LISTS ARG_LONGS)
    if(NOT long MATCHES "^(.+)=([0-9]+)$")
      message(FATAL_ERROR "calcivore_gtest(${cible}): \"${long}\" in LONGS is not Suite.Cas=seconds")
    endif()
    math(EXPR delai_long "${CMAKE_MATCH_2} * ${CALCIVORE_FACTEUR_DELAI}")
    string(APPEND contenu "list(FIND ${cible}_TESTS [==[${CMAKE_MATCH_1}]==] rang_long)
if(DEFINED ${cible}_TESTS AND rang_long EQUAL -1)
  message(FATAL_ERROR [==[${cible}: no case is named \"${CMAKE_MATCH_1}\", given a limit in LONGS (${CMAKE_CURRENT_LIST_FILE})]==])
endif()\n")
    string(APPEND limites "set_tests_properties([==[${CMAKE_MATCH_1}]==] PROPERTIES TIMEOUT ${delai_long})\n")
  endforeach()
  string(APPEND contenu "set_tests_properties(\${${cible}_TESTS} PROPERTIES ENVIRONMENT [==[${environnement}]==]
  ENVIRONMENT_MODIFICATION [==[${retirees}]==] TIMEOUT ${delai}
  FIXTURES_REQUIRED environnement_tests)\n" "${limites}")
  set(fichier ${CMAKE_CURRENT_BINARY_DIR}/${cible}_environnement.cmake)
  file(WRITE ${fichier} "${contenu}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${fichier})
endfunction()

# The fixture that empties and makes every test's folders at the start of a run; called once, after
# every test is declared.
function(calcivore_preparer_environnements)
  get_property(dossiers GLOBAL PROPERTY CALCIVORE_DOSSIERS_TESTS)
  list(JOIN dossiers "," dossiers)
  add_test(NAME environnement_tests COMMAND ${CMAKE_COMMAND} -DRACINE=${CALCIVORE_ENVIRONNEMENTS}
    -DDOSSIERS=${dossiers} -P ${PROJECT_SOURCE_DIR}/cmake/PreparerEnvironnements.cmake)
  set_tests_properties(environnement_tests PROPERTIES FIXTURES_SETUP environnement_tests TIMEOUT 60)
endfunction()
