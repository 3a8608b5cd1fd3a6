# Precompiled headers for what includes Qt's: parsing Qt's headers, QtTest's above all (it brings
# the whole of QtCore), is most of the work of a test of the windows. The workshop's library has
# its own; the test programs of a folder that link the same libraries share one, made once. GCC
# uses a precompiled header only where every macro is defined as it was for it, hence the
# sharing by folder and libraries: the tests of a folder have the same definitions. The CLI11 and
# JSON code of the command line gains nothing: its time goes into optimising, not parsing. Its
# tests, built lightly, do gain: GoogleTest's and JSON's headers are a third of each file's time.
function(calcivore_precompiler)
  if(TARGET cli_test)
    target_precompile_headers(cli_test PRIVATE <gtest/gtest.h> <nlohmann/json.hpp> <sstream>
      <string> <vector>)
  endif()

  set(entetes_qt <QApplication> <QWidget> <QLabel> <QPushButton> <QBoxLayout> <QGridLayout>
    <QComboBox> <QGroupBox> <QDialog> <QDialogButtonBox> <QLineEdit> <QPlainTextEdit> <QTabWidget>
    <QTableView> <QHeaderView> <QMessageBox> <QAction> <QCheckBox> <QStackedWidget> <QLocale> <QList>
    <QString> <QTimer> <QDate> <QFile> <QDir> <QSettings> <algorithm> <optional> <array> <vector>)
  target_precompile_headers(atelier PRIVATE ${entetes_qt})

  # QtCore's alone, for the tests of the workshop's mid-end, which reach no other Qt module.
  set(entetes_coeur <QString> <QStringList> <QList> <QDate> <QDateTime> <QTimer> <QFile> <QDir>
    <QSettings> <QTemporaryDir> <QSignalSpy> <algorithm> <optional> <array> <vector>)

  # The Qt Test programs of the windows and of the mid-end, grouped by folder, by the libraries they
  # link and by their own definitions; a program alone in its group gains nothing from one.
  foreach(dossier tests/window tests/atelier tests/atelier/vues)
    get_property(cibles DIRECTORY ${dossier} PROPERTY BUILDSYSTEM_TARGETS)
    set(groupes)
    foreach(cible IN LISTS cibles)
      get_target_property(bibliotheques ${cible} LINK_LIBRARIES)
      if(NOT bibliotheques MATCHES "Qt6::Test")
        continue()
      elseif(bibliotheques MATCHES "(^|;)(ami|atelier|atelier_vues)(;|$)")
        set(entetes ${entetes_qt})
      elseif(bibliotheques MATCHES "(^|;)atelier_session(;|$)")
        set(entetes ${entetes_coeur})
      else()
        continue()
      endif()
      get_target_property(definitions ${cible} COMPILE_DEFINITIONS)
      list(SORT bibliotheques)
      string(MD5 groupe "${bibliotheques} ${definitions}")
      list(APPEND groupes ${groupe})
      list(APPEND membres_${groupe} ${cible})
      set(entetes_${groupe} ${entetes})
    endforeach()
    list(REMOVE_DUPLICATES groupes)
    foreach(groupe IN LISTS groupes)
      list(POP_FRONT membres_${groupe} premier)
      if(membres_${groupe})
        target_precompile_headers(${premier} PRIVATE <QtTest> ${entetes_${groupe}})
        foreach(cible IN LISTS membres_${groupe})
          target_precompile_headers(${cible} REUSE_FROM ${premier})
        endforeach()
      endif()
    endforeach()
  endforeach()
endfunction()

if(CALCIVORE_PCH)
  calcivore_precompiler()
endif()
