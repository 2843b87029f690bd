#pragma once

// The names of the three wall-fire templates: the defences register them, and the pooling
// manager holds them among its rare objects.

inline constexpr const char* kFireOfHomeTemplates[3] = {"templates/defenses/fire_level1",
                                                        "templates/defenses/fire_level2",
                                                        "templates/defenses/fire_level3"};
