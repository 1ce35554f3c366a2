#pragma once

namespace chronoscribe {

// Makes the custom controls known to assistive tools: the date and day
// pickers as named groups whose value is the date they show, the date
// picker's stepper as a spin button with increase and decrease actions.
// Each control calls it when made; only the first call installs.
void installControlAccessibility();

} // namespace chronoscribe
