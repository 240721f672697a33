# Writes the software centre's description of the game: cmake -DTEMPLATE=... -DOUTPUT=... -DID=... -DVERSION=...
# -DDATE=... [-DWEB_HOST=...] -P cmake/Metainfo.cmake. A software centre takes screenshots only from the web, so they
# are listed only when the build has a web host; the publisher puts docs/*.jpg under /screenshots/ there. Such a build
# also asks the maker's server for its other apps, which the age rating tells.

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
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
