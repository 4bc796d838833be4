/*
 * Maps a help topic number to its page's file name.
 */
#include "shell/help_topics.h"

namespace zandrel {

std::string HelpTopicPage(int topic) {
    if (topic == kHelpTipsTopic) {
        return "tips.html";
    }
    return "index.html";
}

}  // namespace zandrel
