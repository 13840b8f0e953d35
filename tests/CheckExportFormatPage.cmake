# Fails when the element tables of the export format page and the elements of the golden
# export files differ: an element the page lists that no golden file holds, or one a
# golden file holds that the page does not list. A table row whose first column is a name
# in backticks is an element of the page.
#   cmake -DPAGE=<page.md> -DGOLDEN="<expected.xml>;..." -P tests/CheckExportFormatPage.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED PAGE OR NOT DEFINED GOLDEN)
  message(FATAL_ERROR "PAGE (the format page) and GOLDEN (the golden files) must be set")
endif()

file(STRINGS "${PAGE}" rows REGEX "^\\| *`[A-Za-z_][A-Za-z0-9_]*` *\\|")
set(on_page "")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\\| *`([A-Za-z_][A-Za-z0-9_]*)`.*$" "\\1" name "${row}")
  list(APPEND on_page "${name}")
endforeach()
list(REMOVE_DUPLICATES on_page)
if(NOT on_page)
  message(FATAL_ERROR "${PAGE}: no element rows (a table row starting with a name in backticks)")
endif()

# The files are CP932: element names are ASCII, and no byte of a double-byte character is
# "<", so the opening tags are found in the raw bytes.
set(in_golden "")
foreach(golden IN LISTS GOLDEN)
  file(READ "${golden}" bytes)
  string(REGEX MATCHALL "<[A-Za-z_][A-Za-z0-9_]*" tags "${bytes}")
  if(NOT tags)
    message(FATAL_ERROR "${golden}: no elements")
  endif()
  foreach(tag IN LISTS tags)
    string(SUBSTRING "${tag}" 1 -1 name)
    list(APPEND in_golden "${name}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES in_golden)

set(not_written ${on_page})
list(REMOVE_ITEM not_written ${in_golden})
set(not_listed ${in_golden})
list(REMOVE_ITEM not_listed ${on_page})
set(problems "")
if(not_written)
  list(JOIN not_written " " names)
  string(APPEND problems "\n  on the page but in no golden file: ${names}")
endif()
if(not_listed)
  list(JOIN not_listed " " names)
  string(APPEND problems "\n  in a golden file but not on the page: ${names}")
endif()
if(problems)
  message(FATAL_ERROR "${PAGE} and the golden files differ:${problems}")
endif()
list(LENGTH on_page count)
message(STATUS "${count} elements on the page, all in the golden files and no others")
