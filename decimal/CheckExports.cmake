# Fails when libTarnBCD_EX.so exports a symbol that is not part of its interface: the
# members of CTarnBCD_EX, its free operators, its vtable and typeinfo, and the work-number
# functions. Run as: cmake -DLIBRARY=<lib> -DNM=<nm> -P CheckExports.cmake
if(NOT NM)
  set(NM nm)
endif()
execute_process(COMMAND ${NM} -D --defined-only --demangle ${LIBRARY}
  OUTPUT_VARIABLE output RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}: ${errors}")
endif()

set(members
  "CTarnBCD_EX" "~CTarnBCD_EX" "operator=" "operator-" "operator\\+=" "operator-=" "operator\\*="
  "operator/=" "operator%=" "operator\\+\\+" "operator--" "GetRawData" "PutRawData" "GetString"
  "Init" "Round" "_ChangeValue" "_ConvertChar" "_ConvertDecimal" "_Fdgexp" "_Floor" "_GetString"
  "_NumToStr" "_RoundCalc" "_StringEditAddSign" "_StringEditComma" "_StringEditHanToZen"
  "_StringEditPosition" "_StringEditSupplement" "_StringInitEdit" "_ZeroClear" "_bcd_init" "_sign")
list(JOIN members "|" member_alternatives)
set(work_functions
  "_AddDecimal" "_SubDecimal" "_ClearDecimal" "_Deccpl" "_Decd10" "_Decm10" "_Decsln" "_Decsrn"
  "_Fdgexp" "_Fdnorm" "_Fdtest" "_Pack" "_Unpack")
list(JOIN work_functions "|" work_alternatives)
set(number "wq::CTarnBCD_EX const&")
set(allowed
  "^wq::CTarnBCD_EX::(${member_alternatives})\\(.*\\)( const)?$"
  "^wq::operator(\\+|-|\\*|/|%|==|!=|<|<=|>|>=)\\(${number}, ${number}\\)$"
  "^wq::(${work_alternatives})\\([^()]*\\)$"
  "^(vtable|typeinfo|typeinfo name) for wq::CTarnBCD_EX$")

string(REPLACE "\n" ";" lines "${output}")
set(count 0)
set(offenders "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[0-9a-fA-F]+ [A-Za-z] (.+)$")
    continue()
  endif()
  set(symbol "${CMAKE_MATCH_1}")
  math(EXPR count "${count} + 1")
  set(known FALSE)
  foreach(pattern IN LISTS allowed)
    if(symbol MATCHES "${pattern}")
      set(known TRUE)
      break()
    endif()
  endforeach()
  if(NOT known)
    list(APPEND offenders "${symbol}")
  endif()
endforeach()

if(count EQUAL 0)
  message(FATAL_ERROR "no exported symbol found in ${LIBRARY}")
endif()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "exported beyond the interface of TarnBCD_EX:\n  ${text}")
endif()
message(STATUS "${count} exported symbols, all of the interface")
