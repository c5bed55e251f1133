# The Debian package, built by `make package` from the package preset (an optimised tree that
# builds only what is installed). Its dependencies are read from the binaries; the typeface the
# planner sets its text in is not linked, so it is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME projector-planner)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Projector Installation Planner maintainers")
set(CPACK_PACKAGE_CONTACT "${PLANNER_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plan the throw distance, lens shift and mounting of a projector")
# The long description keeps to short lines, as package tools show it.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "The Projector Installation Planner walks through a short wizard: ceiling"
  "or floor installation, projector series and model, screen aspect and size,"
  "and how the image fits the screen. For every lens the model can carry it"
  "shows the projection distance range, the lens shift ranges, which lenses"
  "reach a fixed lens position, and annotated installation drawings with every"
  "mounting dimension, in inches, metres or feet.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PLANNER_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PLANNER_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
