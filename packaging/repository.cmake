# SPDX-License-Identifier: MIT
# Run by cpack once it has made the package: beside it, repository/, a flat apt repository of
# that package alone, plain files that any web server, shared folder or USB stick serves to a
# room of machines (packaging/README.md). Debian's apt-ftparchive writes both the index and the
# Release file with the index's checksums, which is what a school signs with its own key.
find_program(apt_ftparchive apt-ftparchive)
if(NOT apt_ftparchive)
  message(FATAL_ERROR "apt-ftparchive, which writes the package's apt repository, is missing: "
                      "as root, run: apt-get install apt-utils")
endif()

set(repository ${CPACK_PACKAGE_DIRECTORY}/repository)
file(REMOVE_RECURSE ${repository})
file(COPY ${CPACK_PACKAGE_FILES} DESTINATION ${repository})
execute_process(
  COMMAND ${apt_ftparchive} packages .
  WORKING_DIRECTORY ${repository}
  OUTPUT_FILE Packages COMMAND_ERROR_IS_FATAL ANY)
file(ARCHIVE_CREATE OUTPUT ${repository}/Packages.xz PATHS ${repository}/Packages FORMAT raw
     COMPRESSION XZ)

# The Release file's date is SOURCE_DATE_EPOCH's when it is set, which string(TIMESTAMP) heeds, so
# that the repository too is the same byte for byte wherever it is built. It is written outside
# the folder first: apt-ftparchive would list a Release file it finds there.
string(TIMESTAMP release_date "%a, %d %b %Y %H:%M:%S UTC" UTC)
execute_process(
  COMMAND ${apt_ftparchive} -o APT::FTPArchive::Release::Origin=Continents
          -o APT::FTPArchive::Release::Label=Continents
          -o "APT::FTPArchive::Release::Date=${release_date}" release .
  WORKING_DIRECTORY ${repository}
  OUTPUT_FILE ${CPACK_PACKAGE_DIRECTORY}/Release COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${CPACK_PACKAGE_DIRECTORY}/Release ${repository}/Release)
