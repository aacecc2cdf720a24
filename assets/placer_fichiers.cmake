# SPDX-License-Identifier: GPL-3.0-or-later
# mots is always brought up to date; data and perso belong to the player.
if(EXISTS ${SOURCE}/mots)
  file(COPY_FILE ${SOURCE}/mots ${DEST}/mots ONLY_IF_DIFFERENT)
endif()
foreach(nom data perso)
  if(NOT EXISTS ${DEST}/${nom})
    file(COPY_FILE ${SOURCE}/${nom} ${DEST}/${nom})
  endif()
endforeach()
