# Writes the software centre's description of the game: cmake -DTEMPLATE=... -DOUTPUT=... -DID=... -DVERSION=...
# -DDATE=... [-DWEB_HOST=...] -P cmake/Metainfo.cmake. A software centre takes screenshots only from the web, so they
# are listed only when the build has a web host; the publisher puts docs/*.jpg under /screenshots/ there. Such a build
# also asks the maker's server for its other apps, which the age rating tells. The description is translated with the
# game's other texts: each of its paragraphs and items is written in English and then in every other language.

set(id "${ID}")
set(version "${VERSION}")
set(date "${DATE}")
set(screenshots "")
set(online_rating "")
if(WEB_HOST)
    string(APPEND online_rating "    <content_attribute id=\"social-info\">mild</content_attribute>\n"
        "    <content_attribute id=\"money-advertising\">moderate</content_attribute>\n")
    set(shots "home|The home screen" "fishing|Fishing from the ship" "beach|Digging on the beach")
    string(APPEND screenshots "  <screenshots>\n")
    set(type " type=\"default\"")
    foreach(shot IN LISTS shots)
        string(REPLACE "|" ";" shot "${shot}")
        list(GET shot 0 name)
        list(GET shot 1 caption)
        string(APPEND screenshots "    <screenshot${type}>\n"
            "      <caption>${caption}</caption>\n"
            "      <image>https://${WEB_HOST}/screenshots/${name}.jpg</image>\n"
            "    </screenshot>\n")
        set(type "")
    endforeach()
    string(APPEND screenshots "  </screenshots>\n")
endif()

# The game's language ids, where they are not the desktop's locale names.
set(locale_ch_si zh_CN)
set(locale_ch_tr zh_TW)
file(GLOB text_files "${CMAKE_CURRENT_LIST_DIR}/../assets/texts/texts/x_lang_*.xml")
set(languages "")
foreach(file IN LISTS text_files)
    string(REGEX REPLACE ".*/x_lang_(.+)\\.xml$" "\\1" language "${file}")
    file(READ "${file}" texts_${language})
    if(NOT language STREQUAL "en_us")
        list(APPEND languages ${language})
    endif()
endforeach()

# One element of the description, in English and in each translation. The texts are XML already, and stay escaped.
function(translated element key indent)
    set(lines "")
    foreach(language en_us ${languages})
        if(NOT texts_${language} MATCHES "<string name=\"${key}\">([^<]+)</string>")
            message(FATAL_ERROR "x_lang_${language}.xml has no text \"${key}\"")
        endif()
        set(lang "")
        if(NOT language STREQUAL "en_us")
            set(locale "${language}")
            if(DEFINED locale_${language})
                set(locale "${locale_${language}}")
            endif()
            set(lang " xml:lang=\"${locale}\"")
        endif()
        string(APPEND lines "${indent}<${element}${lang}>${CMAKE_MATCH_1}</${element}>\n")
    endforeach()
    set(description "${description}${lines}" PARENT_SCOPE)
endfunction()

set(description "")
translated(p "about" "    ")
string(APPEND description "    <ul>\n")
foreach(place fishing digging "sea rocks" natives bridge cave octopus treasure)
    translated(li "about ${place}" "      ")
endforeach()
string(APPEND description "    </ul>\n")
translated(p "about playing" "    ")

configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
