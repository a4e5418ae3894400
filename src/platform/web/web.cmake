# The site: the game compiled to WebAssembly with its web frontend, the shipped files
# packed beside it, and the page that loads them, all in ${CMAKE_BINARY_DIR}/site.
set(TROLLWICK_WEB_GAME_DIR "" CACHE PATH "The shipped files to pack with the page (a native build's game/)")
if(NOT IS_DIRECTORY "${TROLLWICK_WEB_GAME_DIR}")
  message(FATAL_ERROR "TROLLWICK_WEB_GAME_DIR must name the shipped files of a native build")
endif()
set(site ${CMAKE_BINARY_DIR}/site)

# The headless frontend comes along to replay key scripts in the page.
add_library(headless STATIC platform/headless/headless_host.cpp platform/headless/key_script.cpp
            platform/headless/snapshot.cpp)
trollwick_include_root(headless platform/headless)
target_include_directories(headless PUBLIC ${TROLLWICK_INCLUDE_ROOT}/headless)
target_link_libraries(headless PUBLIC pc)

file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/*.cpp)
list(FILTER web_sources EXCLUDE REGEX "png_unavailable")
add_executable(trollwick ${web_sources})
trollwick_include_root(trollwick platform/web)
target_include_directories(trollwick PRIVATE ${TROLLWICK_INCLUDE_ROOT}/trollwick)
target_link_libraries(trollwick PRIVATE app headless)
file(GLOB shipped_files CONFIGURE_DEPENDS ${TROLLWICK_WEB_GAME_DIR}/*)
set_target_properties(trollwick PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} LINK_DEPENDS "${shipped_files}")
target_link_options(trollwick PRIVATE
  # Every wait of the game hands the browser its turn and comes back to where it was.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144
  -sALLOW_MEMORY_GROWTH -sENVIRONMENT=web -sINVOKE_RUN=0
  -sEXPORTED_RUNTIME_METHODS=callMain,FS,IDBFS -lidbfs.js
  "--preload-file=${TROLLWICK_WEB_GAME_DIR}@/data")

# The page and its script beside what they load.
file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/site/*)
foreach(file ${page_files})
  get_filename_component(name ${file} NAME)
  configure_file(${file} ${site}/${name} COPYONLY)
endforeach()
