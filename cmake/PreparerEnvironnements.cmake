# Run by CTest before the tests (cmake -P): empties RACINE and makes, for each folder of DOSSIERS
# (comma-separated), the home and XDG folders its tests run with. The runtime folder is private to
# its owner, as the XDG rules ask.
file(REMOVE_RECURSE ${RACINE})
string(REPLACE "," ";" DOSSIERS "${DOSSIERS}")
foreach(dossier IN LISTS DOSSIERS)
  foreach(sous maison config donnees cache etat)
    file(MAKE_DIRECTORY ${dossier}/${sous})
  endforeach()
  file(MAKE_DIRECTORY ${dossier}/execution)
  file(CHMOD ${dossier}/execution DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
