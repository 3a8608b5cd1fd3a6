# Applied to the manual page that help2man makes of calcivore-solve's --help (cmake/Paquet.cmake).

# The section number on the title line unquoted, as in the other pages and as the package's check
# of its pages reads it.
1,2s/^\(\.TH [^ ]*\) "\([^"]*\)"/\1 \2/

# help2man takes the first usage line for the synopsis and leaves the others, indented under it, at
# the head of the description, run together in one paragraph: they go back to the synopsis, one
# usage a line.
/^\.SH DESCRIPTION$/,/^\.PP$/{
  /^\.SH DESCRIPTION$/d
  /^\.IP$/d
  s/^calcivore\\-solve /.br\n.B calcivore\\-solve\n/
  s/^\.PP$/.SH DESCRIPTION/
}

# The help's indented blocks elsewhere are examples of what the program writes, line for line,
# which help2man would fill into one line.
/^\.IP$/,/^\./{
  /^[^.]/s/^/.br\n/
}
