# Run by CPack after it has installed the program into the package's folder
# and before it makes the Debian package of it: brings what `cmake --install`
# installed into the shape Debian's policy asks of a package.
#   - The program stripped as Debian strips its own: of its symbols and of
#     the sections that only the build needs (.comment, .note).
#   - The manual pages compressed with gzip -9, without a name or a time in
#     the header, so that the same sources give the same package.
#   - usr/share/doc/mirvak/ with the copyright file (machine-readable) and the
#     package's changelog, compressed the same way.
#   - lintian's overrides, each with the reason why its tag does not apply.
# The CPACK_MIRVAK_ variables come from packaging/CMakeLists.txt.

set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        string(JOIN " " command ${ARGN})
        message(FATAL_ERROR "${command}: ${status}")
    endif()
endfunction()

file(GLOB programs "${root}/bin/*")
foreach(program IN LISTS programs)
    run("${CPACK_MIRVAK_STRIP}" --strip-unneeded --remove-section=.comment --remove-section=.note "${program}")
endforeach()

file(GLOB_RECURSE pages "${root}/share/man/*.[1-9]")
foreach(page IN LISTS pages)
    run(gzip -n -9 "${page}")
endforeach()

set(doc "${root}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${CPACK_MIRVAK_COPYRIGHT}" "${doc}/copyright")
file(COPY_FILE "${CPACK_MIRVAK_CHANGELOG}" "${doc}/changelog.Debian")
run(gzip -n -9 "${doc}/changelog.Debian")

set(overrides "${root}/share/lintian/overrides")
file(MAKE_DIRECTORY "${overrides}")
file(COPY_FILE "${CPACK_MIRVAK_LINTIAN_OVERRIDES}" "${overrides}/${CPACK_PACKAGE_NAME}")

file(CHMOD "${doc}" "${overrides}" "${root}/share/lintian"
    PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(CHMOD "${doc}/copyright" "${doc}/changelog.Debian.gz" "${overrides}/${CPACK_PACKAGE_NAME}"
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
