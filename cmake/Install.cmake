install(TARGETS voidwake)
install(DIRECTORY ${VOIDWAKE_DATA_DIR}/pictures ${VOIDWAKE_DATA_DIR}/sounds
    DESTINATION ${CMAKE_INSTALL_DATADIR}/voidwake)
install(FILES packaging/voidwake.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/voidwake.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The baked pictures hold the glyphs of these fonts, so their licences go with them.
foreach(font fonts-play fonts-yanone-kaffeesatz)
    install(FILES /usr/share/doc/${font}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/voidwake RENAME ${font}.copyright)
endforeach()
