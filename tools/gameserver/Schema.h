#pragma once

namespace Tools::GameServer {

class Store;

// Creates the server's tables and indexes when the file is new; refuses a file written by a newer
// version of the server.
void CreateSchema(Store& store);

} // namespace Tools::GameServer
