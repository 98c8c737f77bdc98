/*
 * Gives the abstract renderer interface its defaulted virtual destructor out of line.
 */
#include "print/AttrPrinterInterface.h"

TAttrPrinterInterface::~TAttrPrinterInterface() = default;
