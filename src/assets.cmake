# The application's resources: fonts from the set-up cache, our own images,
# and the spreadsheet templates generated at build time.
set(ORRIN_FONT_FILES
  Mulish-Regular.ttf:assets/fonts/mulish/Mulish-Regular.ttf
  Mulish-Bold.ttf:assets/fonts/mulish/Mulish-Bold.ttf
  Mulish-SemiBold.ttf:assets/fonts/mulish/Mulish-SemiBold.ttf
  Mulish-ExtraBold.ttf:assets/fonts/mulish/Mulish-ExtraBold.ttf
  Mulish-ExtraLight.ttf:assets/fonts/mulish/Mulish-ExtraLight.ttf
  MaterialIcons-Regular.ttf:assets/fonts/MaterialIcons-Regular.ttf
  Eva-Icons.ttf:assets/fonts/Eva-Icons.ttf)
set(ORRIN_RESOURCE_FILES)
set(_orrin_resource_aliases)
foreach(entry ${ORRIN_FONT_FILES})
  string(REPLACE ":" ";" pair ${entry})
  list(GET pair 0 src)
  list(GET pair 1 alias)
  if(NOT EXISTS ${ORRIN_FONT_CACHE}/${src})
    message(FATAL_ERROR "Font ${src} is missing: run scripts/setup first")
  endif()
  set_source_files_properties(${ORRIN_FONT_CACHE}/${src} PROPERTIES QT_RESOURCE_ALIAS ${alias})
  list(APPEND ORRIN_RESOURCE_FILES ${ORRIN_FONT_CACHE}/${src})
  list(APPEND _orrin_resource_aliases ${alias})
endforeach()

file(GLOB_RECURSE ORRIN_IMAGE_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/images/*.png ${CMAKE_SOURCE_DIR}/assets/images/*.svg)
foreach(img ${ORRIN_IMAGE_FILES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${img})
  set_source_files_properties(${img} PROPERTIES QT_RESOURCE_ALIAS ${rel})
  list(APPEND ORRIN_RESOURCE_FILES ${img})
  list(APPEND _orrin_resource_aliases ${rel})
endforeach()
# The fonts and images as resource paths (under ":/"), for the check of the
# built executable.
set(ORRIN_RESOURCE_ALIASES "${_orrin_resource_aliases}" CACHE INTERNAL "Resource paths of the fonts and images")

add_library(orrin_assets STATIC ${CMAKE_SOURCE_DIR}/src/assets_anchor.cpp)
target_link_libraries(orrin_assets PUBLIC Qt6::Core)
# Stored uncompressed: the fonts are registered over these bytes in place
# (see loadApplicationFonts), and the pictures are compressed already.
qt_add_resources(orrin_assets "orrin_assets" PREFIX "/" OPTIONS --no-compress FILES ${ORRIN_RESOURCE_FILES})
