# cmake -DVERSION=1.0 -DPROGRAM=teisekibun.exe -DICON=teisekibun.ico
#       -DLICENSE=LICENSE.txt -DNOTICES=NOTICES.txt -DOUTPUT=FILE.msi
#       [-DSOURCE=teisekibun.wxs] -P MakeMsi.cmake
# The installer, built by wixl from the WiX source beside this script out of
# the files named, written whole or not at all. Each version's product code
# is the name-based (SHA-1) UUID of its version in the upgrade code's
# namespace: the same version always gets the same code, any other version
# another, and no list of codes is kept.
if(NOT DEFINED SOURCE)
  set(SOURCE ${CMAKE_CURRENT_LIST_DIR}/teisekibun.wxs)
endif()
set(staging ${OUTPUT}.files)
set(part ${OUTPUT}.part)

function(fail message)
  file(REMOVE_RECURSE ${staging} ${part})
  message(FATAL_ERROR "${message}")
endfunction()

foreach(tool wixl msibuild)
  find_program(${tool}_path ${tool})
  if(NOT ${tool}_path)
    fail("${tool} is missing: it comes with Debian's packages wixl and msitools")
  endif()
endforeach()
foreach(input SOURCE PROGRAM ICON LICENSE NOTICES)
  if(NOT EXISTS "${${input}}")
    fail("no such file: ${${input}}")
  endif()
endforeach()

file(STRINGS ${SOURCE} upgrade_line REGEX "UpgradeCode=\"[0-9A-F-]+\"")
string(REGEX MATCH "[0-9A-F]+-[0-9A-F-]+" upgrade_code "${upgrade_line}")
string(UUID product_code NAMESPACE ${upgrade_code} NAME ${VERSION} TYPE SHA1 UPPER)

# wixl finds the sources by their names in the folder it runs in.
file(REMOVE_RECURSE ${staging} ${part})
file(MAKE_DIRECTORY ${staging})
file(COPY_FILE ${PROGRAM} ${staging}/teisekibun.exe)
file(COPY_FILE ${ICON} ${staging}/teisekibun.ico)
file(COPY_FILE ${LICENSE} ${staging}/LICENSE.txt)
file(COPY_FILE ${NOTICES} ${staging}/NOTICES.txt)

# libmsi writes the tables' strings in the code page of the language that
# WINDOWS_LANGUAGE names (without it, the build's locale's: Latin-1, which
# drops every Japanese string), and wixl leaves the database's own code page
# neutral, so that Windows would read them in its own; msibuild then marks
# the database as Shift_JIS. wixl writes the template's language as 1033.
set(ENV{WINDOWS_LANGUAGE} ja)
file(WRITE ${staging}/_ForceCodepage.idt "\r\n\r\n932\t_ForceCodepage\r\n")
function(run tool)
  execute_process(COMMAND ${tool} ${ARGN} WORKING_DIRECTORY ${staging} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    string(STRIP "${output}" output)
    fail("${tool} failed on ${SOURCE}: ${output}")
  endif()
endfunction()
run(wixl -a x64 -D Version=${VERSION} -D ProductCode=${product_code} -o ${part} ${SOURCE})
run(msibuild ${part} -s "teisekibun ${VERSION}" "The teisekibun developers" "x64\\;1041")
run(msibuild ${part} -i _ForceCodepage.idt)

file(REMOVE_RECURSE ${staging})
file(RENAME ${part} ${OUTPUT})
