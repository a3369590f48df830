# cmake -DSOURCE=in -DOUTPUT=out -P to_cp932_crlf.cmake
# UTF-8 text with LF line ends -> CP932 with CR LF, written under a temporary name and
# renamed, so that an interrupted build never leaves half a file in the program folder.
file(READ "${SOURCE}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
set(crlf "${OUTPUT}.crlf.tmp")
set(temp "${OUTPUT}.tmp")
file(WRITE "${crlf}" "${text}")
execute_process(COMMAND iconv -f UTF-8 -t CP932 "${crlf}"
  OUTPUT_FILE "${temp}" RESULT_VARIABLE failed ERROR_VARIABLE message)
file(REMOVE "${crlf}")
if(failed)
  file(REMOVE "${temp}")
  message(FATAL_ERROR "${SOURCE}: CP932 に変換できません: ${message}")
endif()
file(RENAME "${temp}" "${OUTPUT}")
