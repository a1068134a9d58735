# Run at build time (cmake -P): merges the translations of PO_DIR/LL.po, for each language of
# PO_DIR/LINGUAS, into the English desktop entry or AppStream metainfo TEMPLATE. A text not
# translated yet is left out, and a desktop shows the English one.
#
#   -DMSGFMT=... -DKIND=desktop|metainfo -DTEMPLATE=... -DPO_DIR=... -DOUTPUT=...
#
# The name "Mensura" is the same in every language: the desktop entry's Name is not among the
# keys merged, and the metainfo's own rules (PO_DIR/its, picked by their name) leave <name>
# alone, whatever rules another package installed for gettext.
foreach(var IN ITEMS MSGFMT KIND TEMPLATE PO_DIR OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "MergeTranslations.cmake needs -D${var}=...")
    endif()
endforeach()

if(KIND STREQUAL "desktop")
    # Keys named take the place of msgfmt's default ones, Name among them.
    set(mode --desktop --keyword=GenericName --keyword=Comment --keyword=Keywords)
elseif(KIND STREQUAL "metainfo")
    set(ENV{GETTEXTDATADIRS} ${PO_DIR})
    set(mode --xml -L MensuraMetaInfo)
else()
    message(FATAL_ERROR "MergeTranslations.cmake: KIND is desktop or metainfo, not ${KIND}")
endif()
execute_process(
    COMMAND ${MSGFMT} ${mode} --template=${TEMPLATE} -d ${PO_DIR} -o ${OUTPUT}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "msgfmt failed (${status}) merging ${PO_DIR} into ${TEMPLATE}")
endif()
