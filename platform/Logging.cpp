/*
 * Defines the four logging categories the header declares, each under a dotted name.
 */
#include "platform/Logging.h"

// Qt logging rules select each category by the name given here, e.g.
// "cv-tamberlo.instance.debug=true".
Q_LOGGING_CATEGORY(lcSettings, "cv-tamberlo.settings")
Q_LOGGING_CATEGORY(lcInstance, "cv-tamberlo.instance")
Q_LOGGING_CATEGORY(lcWeb, "cv-tamberlo.web")
Q_LOGGING_CATEGORY(lcPictures, "cv-tamberlo.pictures")
