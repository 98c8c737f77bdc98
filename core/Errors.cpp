#include "core/Errors.h"

EOrvelin::EOrvelin(const std::string& message) : std::runtime_error(message) {}
EOrvelin::EOrvelin(const std::string& message, std::string detail)
    : std::runtime_error(message), detail_(std::move(detail)) {}
