# cmake -DOUTPUT=FILE -DINPUTS="A|B|..." -P TextForWindows.cmake
# Joins text files into one that Notepad reads as UTF-8 on every Windows:
# a byte order mark first, and CR LF at the end of each line.
string(ASCII 239 187 191 text)
string(REPLACE "|" ";" INPUTS "${INPUTS}")
foreach(input ${INPUTS})
  file(READ ${input} part)
  string(APPEND text "${part}")
endforeach()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT}.part "${text}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
