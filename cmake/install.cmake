# The installed program: both executables in bin/, the desktop entry, the icon in the hicolor
# theme, the AppStream metainfo and the manual pages of tarvelo and tarvelo-cli; and its Debian package
# (cpack -G DEB). Included at the end of the top-level CMakeLists.txt.
include(GNUInstallDirs)

# The desktop identity (reversed from the project's web address); the program looks for its
# metainfo by this name to know that it runs installed.
set(TARVELO_APP_ID org.example.tarvelo)
set(TARVELO_RELEASE_DATE 2026-12-30)
target_compile_definitions(tarvelo_engine PUBLIC
  TARVELO_VERSION="${PROJECT_VERSION}" TARVELO_APP_ID="${TARVELO_APP_ID}")

if(TARVELO_FUZZ)
  return()
endif()

install(TARGETS tarvelo-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET tarvelo-cli-audio)
  # Run by tarvelo-cli for play and record; it finds it by this path from its own folder.
  set(TARVELO_AUDIO_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/tarvelo)
  file(RELATIVE_PATH TARVELO_AUDIO_PROGRAM_FOLDER ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/tarvelo)
  target_compile_definitions(tarvelo-cli PRIVATE TARVELO_AUDIO_PROGRAM_FOLDER="${TARVELO_AUDIO_PROGRAM_FOLDER}")
  install(TARGETS tarvelo-cli-audio RUNTIME DESTINATION ${TARVELO_AUDIO_PROGRAM_DIR})
endif()
if(TARGET tarvelo)
  install(TARGETS tarvelo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The icon: drawn as SVG, its PNG sizes rendered from it. The PNGs are also built into the
# program as its window icon.
set(TARVELO_ICON_SVG ${CMAKE_SOURCE_DIR}/data/icons/${TARVELO_APP_ID}.svg)
install(FILES ${TARVELO_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(TARVELO_RSVG_CONVERT rsvg-convert)
if(TARVELO_RSVG_CONVERT)
  set(TARVELO_ICON_PNGS)
  foreach(size 48 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}/${TARVELO_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
      COMMAND ${TARVELO_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${TARVELO_ICON_SVG}
      DEPENDS ${TARVELO_ICON_SVG} VERBATIM)
    list(APPEND TARVELO_ICON_PNGS ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(tarvelo_icon_pngs ALL DEPENDS ${TARVELO_ICON_PNGS})
  if(TARGET tarvelo)
    qt_add_resources(tarvelo tarvelo_icon PREFIX /icons BASE ${CMAKE_BINARY_DIR}/icons FILES ${TARVELO_ICON_PNGS})
  endif()
else()
  message(WARNING "rsvg-convert (Debian: librsvg2-bin) not found: no PNG icons, no window icon")
endif()

install(FILES ${CMAKE_SOURCE_DIR}/data/${TARVELO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The sounds the program opens, as the desktop entry lists them, also go into the metainfo.
file(STRINGS ${CMAKE_SOURCE_DIR}/data/${TARVELO_APP_ID}.desktop TARVELO_MIME_LINE REGEX "^MimeType=")
string(REGEX REPLACE "^MimeType=" "" TARVELO_MIME_TYPES "${TARVELO_MIME_LINE}")
string(REPLACE "\\;" ";" TARVELO_MIME_TYPES "${TARVELO_MIME_TYPES}")
set(TARVELO_MEDIATYPES "")
foreach(type IN LISTS TARVELO_MIME_TYPES)
  if(type)
    string(APPEND TARVELO_MEDIATYPES "    <mediatype>${type}</mediatype>\n")
  endif()
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/data/${TARVELO_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${TARVELO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${TARVELO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages of tarvelo-cli, made from its --help in each language: Spanish where man
# looks first (man1), English and Catalan where it looks for a language's pages
# (man/<language>/man1). help2man reads the help as UTF-8; its --name is read otherwise, so it
# keeps to plain letters. It finds the synopsis only after an English "Usage:": the Spanish
# and Catalan ones come from an include file.
find_program(TARVELO_HELP2MAN help2man)
if(TARVELO_HELP2MAN)
  set(cli_manuals)
  foreach(language es en ca)
    set(include)
    if(language STREQUAL "es")
      set(folder man1)
      set(name "el motor de Tarvelo, el programa para aprender sobre el sonido, para guiones")
    else()
      set(folder ${language}/man1)
    endif()
    if(language STREQUAL "en")
      set(name "the engine of Tarvelo, the sound teaching program, for scripts")
    else()
      set(include ${CMAKE_SOURCE_DIR}/data/tarvelo-cli.${language}.h2m)
    endif()
    if(language STREQUAL "ca")
      set(name "el motor de Tarvelo, el programa per aprendre sobre el so, per a scripts")
    endif()
    set(man ${CMAKE_BINARY_DIR}/man/${folder}/tarvelo-cli.1)
    add_custom_command(OUTPUT ${man}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man/${folder}
      COMMAND ${TARVELO_HELP2MAN} --no-info --section=1 --locale=C.UTF-8 "--help-option=--lang=${language} --help"
        "--name=${name}" "$<$<BOOL:${include}>:--include=${include}>" --output=${man} $<TARGET_FILE:tarvelo-cli>
      COMMAND gzip -9nf ${man}
      DEPENDS tarvelo-cli ${include} VERBATIM COMMAND_EXPAND_LISTS)
    list(APPEND cli_manuals ${man}.gz)
    install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder})
  endforeach()
  add_custom_target(tarvelo_manual ALL DEPENDS ${cli_manuals})
else()
  message(WARNING "help2man not found: no manual page for tarvelo-cli")
endif()

# The manual page of the window program, written by hand (its manual proper is in the
# program, behind F1): in English, and in Spanish and Catalan where man looks for a
# language's pages (man/<language>/man1).
if(TARGET tarvelo)
  set(window_manuals)
  foreach(language en es ca)
    if(language STREQUAL "en")
      set(in ${CMAKE_SOURCE_DIR}/data/tarvelo.1.in)
      set(folder man1)
    else()
      set(in ${CMAKE_SOURCE_DIR}/data/tarvelo.${language}.1.in)
      set(folder ${language}/man1)
    endif()
    set(window_man ${CMAKE_BINARY_DIR}/man/${folder}/tarvelo.1)
    configure_file(${in} ${CMAKE_BINARY_DIR}/tarvelo.${language}.1 @ONLY)
    add_custom_command(OUTPUT ${window_man}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man/${folder}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/tarvelo.${language}.1 ${window_man}
      COMMAND gzip -9nf ${window_man}
      DEPENDS ${CMAKE_BINARY_DIR}/tarvelo.${language}.1 VERBATIM)
    list(APPEND window_manuals ${window_man}.gz)
    install(FILES ${window_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder})
  endforeach()
  add_custom_target(tarvelo_window_manual ALL DEPENDS ${window_manuals})
endif()

# The Debian package. Its dependencies are those of the shared libraries it links
# (dpkg-shlibdeps), plus what the program loads at run time and no linker sees.
set(CPACK_PACKAGE_NAME tarvelo)
set(CPACK_PACKAGE_VENDOR Tarvelo)
set(CPACK_PACKAGE_CONTACT "Tarvelo <tarvelo@tarvelo.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "program for teaching how sound works")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tarvelo opens, records or creates one PCM sound, shows its waveform sample
by sample, measures periods, frequencies and notes with the mouse, plays it,
analyses its harmonics, and builds new sounds from formulas, partial tables,
textual scores and text files of numbers. It speaks Spanish, English and
Catalan, as the desktop asks or the user chooses.

tarvelo-cli offers the same engine to scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tarvelo.example.org)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# FFmpeg's libraries are loaded when a sound is decoded, not linked: named here, each by the
# major version of the headers built against (Debian's package names carry it).
set(TARVELO_FFMPEG_PACKAGES "")
foreach(library libavformat libavcodec libswresample libavutil)
  string(REGEX MATCH "^[0-9]+" major "${FFMPEG_${library}_VERSION}")
  list(APPEND TARVELO_FFMPEG_PACKAGES "${library}${major}")
endforeach()
list(JOIN TARVELO_FFMPEG_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Qt Multimedia's GStreamer backend with its PulseAudio elements, and Qt's own translations,
# which put its dialogs in the program's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-base, gstreamer1.0-pulseaudio, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
