// The sex icons of the person trees ("MALE", "FEMALE", "UNKNOWN"), drawn at
// run time like the tool bar's pictures: a small figure in blue, red or
// yellow, 16 x 16 pixels. Sex codes other than 0 and 1 give "UNKNOWN".
#pragma once

#include <QIcon>

QIcon SexIcon(int geschlecht);
