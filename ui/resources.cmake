# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures stored with the windows, compiled into the program:
#   :/closeup/Image0.gif .. Image7.gif, ImageHeat.gif  the close-up's disc pictures,
#     each also as Image0@2x.png and Image0@4x.png, at two and four times the size
#   :/closeup/Logo.bmp                                 the 207 x 47 logo, also as
#     Logo@2x.png and Logo@4x.png
# The asset generator draws them into the build tree (tools/assetgen).
if(TARGET corvair_database AND DEFINED CORVAIR_CLOSEUP_PICTURES AND DEFINED CORVAIR_LOGO)
  set_source_files_properties(${CORVAIR_CLOSEUP_PICTURES} ${CORVAIR_LOGO} ${CORVAIR_LOGO_VARIANTS}
    PROPERTIES GENERATED TRUE)
  # The logo lives in its own folder; give it a plain name beside the pictures.
  set_source_files_properties(${CORVAIR_LOGO} PROPERTIES QT_RESOURCE_ALIAS Logo.bmp)
  foreach(variant ${CORVAIR_LOGO_VARIANTS})
    get_filename_component(variant_name ${variant} NAME)
    set_source_files_properties(${variant} PROPERTIES QT_RESOURCE_ALIAS ${variant_name})
  endforeach()
  qt_add_resources(corvair_ui "windowpictures"
    PREFIX "/closeup"
    BASE "${CORVAIR_GENERATED_DIR}/closeup"
    FILES ${CORVAIR_CLOSEUP_PICTURES} ${CORVAIR_LOGO} ${CORVAIR_LOGO_VARIANTS})
  add_dependencies(corvair_ui corvair_database)
else()
  message(WARNING "The asset generator is not part of the build: the windows will show no stored pictures.")
endif()
