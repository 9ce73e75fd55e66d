#include "core/paths.h"

namespace velmira {

std::string SuraFilePath(std::string_view suraText)
{
    std::string path = "cgi-bin/sureler/";
    path += suraText;
    path += ".txt";
    return path;
}

} // namespace velmira
