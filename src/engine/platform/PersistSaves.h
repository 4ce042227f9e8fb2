#pragma once
// Makes what was just saved last. On the desktop a written file already has; in the browser the
// data folder is a copy in memory, and this mirrors it to the browser's database.
namespace engine::platform {

void PersistSaves();

}  // namespace engine::platform
