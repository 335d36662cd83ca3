# A stored profile whose balance, lifetime total and diamonds cannot stand ("NaN", "1e309", -5)
# starts and plays, every start: each of them is set aside with its text and starts again at 0,
# and the rest of the profile (the spins) stays.
#
#   cmake -DCHIPMERGE=<binary> -DDATA=<fresh folder> -P damaged_values.cmake
foreach(var CHIPMERGE DATA)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "damaged_values.cmake needs -D${var}=...")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../checked_run.cmake)

file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
set(profile [=[<user><inventory><item item=\"1\" count=\"-5\"/><item item=\"3\" count=\"7\"/></inventory><myinventory><item item=\"power\" count=\"NaN\"/><item item=\"totalPower\" count=\"1e309\"/></myinventory></user>]=])
file(WRITE ${DATA}/prefs.json "{\"format\": 1, \"values\": {\"currentUser\": {\"string\": \"${profile}\"}}}\n")

foreach(start first second)
  checked_run(WHAT "the ${start} start" FAIL " failed: "
    COMMAND ${CHIPMERGE} --headless --scene main --seed 1 --ads-check off --data-dir ${DATA} --frames 240)
endforeach()
checked_run(WHAT "--dump-prefs" COMMAND ${CHIPMERGE} --data-dir ${DATA} --dump-prefs)
string(JSON user GET "${checked_run_output}" currentUser)
foreach(kept [[<item item="power.damaged" count="NaN"/>]] [[<item item="totalPower.damaged" count="1e309"/>]]
             [[<item item="inventory/1.damaged" count="-5"/>]] [[<item item="3" count="7"/>]]
             [[<item item="1" count="0"/>]])
  string(FIND "${user}" "${kept}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the stored profile lacks ${kept}: ${user}")
  endif()
endforeach()
message("the damaged values were set aside and the game played on")
