# Each library's headers are included with its folder name ("store/Table.h",
# "exchange/goods/ReadGoods.h"), and only by the targets that link the library: the build folder
# gets one include root per library holding a single link to the library's folder. So the store,
# which links nothing of ours, cannot include a header of the link or the exchange, and a
# wrong-way include is a compile error rather than a layering rule to remember.
function(tw_library_headers target name folder)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${name})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
