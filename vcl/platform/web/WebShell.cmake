# cmake -DTEMPLATE=shell.html -DFACES=fonts.css -DICON=icon.svg -DOUT=file -P WebShell.cmake
# The page's shell with the embedded faces and the icon put in, written to
# a temporary name and renamed when whole.
cmake_minimum_required(VERSION 3.25)
file(READ ${FACES} FONT_FACES)
file(READ ${ICON} svg)
# An SVG as a data address needs only its few reserved characters escaped.
string(REPLACE "%" "%25" svg "${svg}")
string(REPLACE "#" "%23" svg "${svg}")
string(REPLACE "\"" "'" svg "${svg}")
string(REGEX REPLACE "[\r\n]+ *" " " svg "${svg}")
set(ICON "data:image/svg+xml,${svg}")
configure_file(${TEMPLATE} ${OUT}.tmp @ONLY)
file(RENAME ${OUT}.tmp ${OUT})
