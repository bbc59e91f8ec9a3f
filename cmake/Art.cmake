# The pictures: SVG written from data/art by its script, packed into atlases and rasterised with
# rsvg-convert into <generated data>/art (atlas_*.png and atlas_*@2x.png at twice the size,
# pictures.json, contact_sheet.png).
find_package(Python3 COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert)
set(MARZELLE_ART_DIR ${MARZELLE_GENERATED_DATA_DIR}/art)
if(Python3_Interpreter_FOUND AND RSVG_CONVERT)
    add_custom_command(
        OUTPUT ${MARZELLE_ART_DIR}/pictures.json
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/data/art/make_art.py
                ${CMAKE_SOURCE_DIR}/data/art/themes.json ${MARZELLE_ART_DIR}
        # The friends' pictures are the local game server's face downloads.
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${MARZELLE_ART_DIR}/face ${MARZELLE_GENERATED_DATA_DIR}/server/face
        DEPENDS ${CMAKE_SOURCE_DIR}/data/art/make_art.py ${CMAKE_SOURCE_DIR}/data/art/bonus_art.py
                ${CMAKE_SOURCE_DIR}/data/art/social_art.py ${CMAKE_SOURCE_DIR}/data/art/profile_art.py
                ${CMAKE_SOURCE_DIR}/data/art/paint.py ${CMAKE_SOURCE_DIR}/data/art/symbols.py
                ${CMAKE_SOURCE_DIR}/data/art/tiles.py ${CMAKE_SOURCE_DIR}/data/art/themes.json
                ${CMAKE_SOURCE_DIR}/data/art/friends_art.py
                ${CMAKE_SOURCE_DIR}/data/art/offer_art.py
                ${CMAKE_SOURCE_DIR}/data/art/classic7_art.py
        COMMENT "Drawing the picture atlases"
        VERBATIM)
    add_custom_target(marzelle_art ALL DEPENDS ${MARZELLE_ART_DIR}/pictures.json)
else()
    message(WARNING "python3 or rsvg-convert missing: no picture atlases; pictures draw as placeholders")
    add_custom_target(marzelle_art)
endif()
