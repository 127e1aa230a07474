# The Windows release (scripts/package.sh): install rules and a CPack ZIP,
# output_print-VERSION-win32.zip, holding
#   bin/      output_print.dll, GlyphForge.dll, glyph_depot.dll, kxop.exe and the programs
#             it runs, glyph_maker.exe and kxop_review.exe (stripped)
#   include/  the host's headers
#   lib/      the import library, output_print.def, lib/cmake/output_print/ (find_package)
#   sample/   a sample host built with find_package(output_print)
#   wine/     for users under Wine: install_printer.exe and its PPD (a default printer for
#             one who has none), font_replacements.sh (TrueType faces for the sheets)
#   doc/      README.md and docs/
include(CMakePackageConfigHelpers)

install(TARGETS output_print EXPORT output_print_targets
        RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
target_include_directories(output_print INTERFACE $<INSTALL_INTERFACE:include>)
install(TARGETS GlyphForge glyph_depot kxop glyph_maker kxop_review RUNTIME DESTINATION bin)
install(FILES
        include/output_print.h
        include/output_print_gdi.h
        include/output_print_gdi_shaping.h
        include/output_print_kind_rows.h
        include/output_print_result_rows.h
        include/output_print_results.h
        DESTINATION include)
install(FILES src/output_print.def DESTINATION lib)
install(FILES README.md docs/host-integration.md docs/job-description.md DESTINATION doc)
install(FILES sample_host/CMakeLists.txt sample_host/sample_host.cpp DESTINATION sample)
install(TARGETS install_printer RUNTIME DESTINATION wine)
install(FILES tools/wine_printer/op_laserjet.ppd tools/wine_fonts/font_replacements.sh
        tools/wine_fonts/font_replacements.tsv
        DESTINATION wine)

set(config_dir lib/cmake/output_print)
install(EXPORT output_print_targets NAMESPACE output_print:: FILE output_print-targets.cmake
        DESTINATION ${config_dir})
configure_package_config_file(cmake/output_print-config.cmake.in
  "${CMAKE_CURRENT_BINARY_DIR}/output_print-config.cmake" INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file("${CMAKE_CURRENT_BINARY_DIR}/output_print-config-version.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/output_print-config.cmake"
              "${CMAKE_CURRENT_BINARY_DIR}/output_print-config-version.cmake"
        DESTINATION ${config_dir})

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME output_print)
set(CPACK_PACKAGE_FILE_NAME "output_print-${PROJECT_VERSION}-win32")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# Release modules without their debug sections (about half their size).
set(CPACK_STRIP_FILES ON)
include(CPack)
