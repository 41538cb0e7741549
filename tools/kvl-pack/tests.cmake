# Round trip of the built kvl-pack: build a bundle from a folder, list it, and reject bad input.
add_test(NAME kvl_pack_round_trip
  COMMAND ${CMAKE_COMMAND} -DPACK=$<TARGET_FILE:kvl-pack> -DWORK=${CMAKE_CURRENT_BINARY_DIR}/kvl-pack-round-trip
          -P ${CMAKE_CURRENT_LIST_DIR}/RoundTrip.cmake)
