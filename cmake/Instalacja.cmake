# The installed suite and its Debian package.
#
# cmake --install puts the programs into bin/, libStrakon.so into the
# library folder, the data files of the program folder into share/qd6/, and
# the desktop's files (entries, icons in the hicolor theme, the MIME type of
# task files) into share/applications, share/icons and share/mime. The
# programs find their data and the library relative to their own folder
# (platform/instalacja.h), so a prefix may be moved after installing.
#
# cpack -G DEB (in the build folder) packs the same tree for /usr; the
# package depends on the Debian packages the programs load at run time (the
# libraries dpkg-shlibdeps finds, Qt's platform plugins, the font the
# printouts embed and Qt's Polish translations). Packing installs from the
# finished build: nothing is compiled again.
include(GNUInstallDirs)

set(QD6_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/qd6)
# The data and library folders as the programs see them from bin/.
file(RELATIVE_PATH qd6_dane_wzgledem /${CMAKE_INSTALL_BINDIR} /${QD6_INSTALL_DATADIR})
file(RELATIVE_PATH qd6_biblioteki_wzgledem /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
target_compile_definitions(qd6_platform PRIVATE QD6_DANE_WZGLEDEM_PROGRAMOW="${qd6_dane_wzgledem}"
                                                QD6_BIBLIOTEKI_WZGLEDEM_PROGRAMOW="${qd6_biblioteki_wzgledem}")

install(TARGETS Tobrin6 Kalder6 Varnel6 Sekvio6 Vyr6 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS Strakon LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

# The data files: those copied from data/ and those the build writes
# (the profile base and the calculator's scheme picture).
install(FILES ${QD6_DATA_OUT} ${QD6_BIN_DIR}/PROFILE.DAT ${QD6_BIN_DIR}/Przekroj.bmp
        DESTINATION ${QD6_INSTALL_DATADIR})

set(qd6_pulpit ${CMAKE_SOURCE_DIR}/pulpit)
set(qd6_wpisy)
foreach(p qd6-kalder6 qd6-sekvio6 qd6-tobrin6 qd6-varnel6 qd6-vyr6)
  list(APPEND qd6_wpisy ${qd6_pulpit}/${p}.desktop)
endforeach()
install(FILES ${qd6_wpisy} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${qd6_pulpit}/qd6.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${qd6_pulpit}/ikony/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The package's documents: the copyright, the changelog and a Polish manual
# page of each program (the version filled in), compressed as Debian keeps
# them: gzip -9n stores no name or date, so the same sources give the same
# bytes.
find_program(QD6_GZIP gzip REQUIRED)
set(qd6_dokumenty)
set(qd6_strony)
foreach(p Tobrin6 Kalder6 Varnel6 Sekvio6 Vyr6 changelog)
  if(p STREQUAL "changelog")
    set(wzor ${qd6_pulpit}/changelog)
    set(tekst ${CMAKE_BINARY_DIR}/pulpit/changelog)
  else()
    set(wzor ${qd6_pulpit}/man/${p}.1.in)
    set(tekst ${CMAKE_BINARY_DIR}/pulpit/${p}.1)
  endif()
  configure_file(${wzor} ${tekst} @ONLY)
  add_custom_command(OUTPUT ${tekst}.gz
                     COMMAND ${QD6_GZIP} -9n -f -k ${tekst}
                     DEPENDS ${tekst}
                     COMMENT "gzip ${p}")
  list(APPEND qd6_dokumenty ${tekst}.gz)
  if(NOT p STREQUAL "changelog")
    list(APPEND qd6_strony ${tekst}.gz)
  endif()
endforeach()
add_custom_target(qd6_dokumenty_pakietu ALL DEPENDS ${qd6_dokumenty})
install(FILES ${qd6_strony} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${qd6_pulpit}/copyright ${CMAKE_BINARY_DIR}/pulpit/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/qd6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qd6)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR QD6)
set(CPACK_PACKAGE_CONTACT "QD6 <pomoc@qd6.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Obliczenia MES konstrukcji budowlanych i wymiarowanie elementów")
# The description's lines stay within 80 columns in the package's control.
set(CPACK_PACKAGE_DESCRIPTION
    "Pakiet programów do statycznej i dynamicznej analizy konstrukcji
budowlanych metodą elementów skończonych oraz wymiarowania elementów
żelbetowych, stalowych i drewnianych: edytor modelu Tobrin6, solver
Kalder6, wyniki i wymiarowanie Varnel6, charakterystyki przekrojów
Sekvio6 i menedżer zadań Vyr6.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no library link names: the windowing plugins of Qt, the font of the
# printed pages, the Polish texts of Qt's own dialogs, and the BLAS that
# takes the factorisation's calls from several threads at once (the link
# names only libblas.so.3, which any BLAS of the system provides; this one's
# alternative stands before the serial one).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, qt6-translations-l10n, libopenblas0-pthread")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
# libStrakon.so lies in the loader's folder: the package activates libc's
# ldconfig trigger (pulpit/deb/triggers) rather than calling ldconfig from
# maintainer scripts. Naming postinst and postrm here keeps CPack from
# writing its own scripts with the call; there are no such files, so the
# package has no maintainer scripts at all.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${qd6_pulpit}/deb/triggers;${qd6_pulpit}/deb/postinst;${qd6_pulpit}/deb/postrm")
# Only the suite: the test executables and tools of the build stay out.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)

# The installed suite checked as a user meets it (scripts/sprawdz_instalacje.sh).
if(QD6_BUILD_TESTS)
  add_test(NAME InstalacjaWPrefiksie COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/sprawdz_instalacje.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(InstalacjaWPrefiksie PROPERTIES TIMEOUT 300)
endif()
