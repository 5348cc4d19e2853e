/*
 * Keeps clients, rooms and per-address accounts in maps that refer to each other by id, and
 * answers through the outbox. AddClient has to come first: JoinRandom and Create throw for an
 * unknown client, while the other operations ignore it or report that it is in no room. Both ways
 * into a room end in Enter; ways out go through RemoveMember and CheckEmpty, which may destroy the
 * room, so a Room reference must not be used after them. Time-to-live values only take effect when
 * the owner calls Expire, at the time NextDeadline gives.
 */
#include "tools/roomserver/RoomDirectory.h"

#include <algorithm>

namespace Tools::Rooms {

using namespace Engine::Rooms;

// The outbox is held by reference and must outlive the directory. The clock counts milliseconds
// and must not be negative, because a negative emptyUntil means that no empty-room time is
// running.
RoomDirectory::RoomDirectory(Outbox& outbox, DirectoryLimits limits, std::function<std::int64_t()> nowMs)
    : outbox_(outbox), limits_(limits), now_(std::move(nowMs)) {}

void RoomDirectory::AddClient(ClientId client, std::string_view appVersion, std::string_view nickname,
                              std::uint32_t address) {
    Client added{std::string(appVersion), std::string(nickname), 0, address, 0, {}};
    // A new client starts with a full allowance and may create a burst at once. The id must not be
    // in use already, or the address would count the client twice.
    added.creations = {static_cast<double>(limits_.roomsPerClient), now_()};
    clients_[client] = std::move(added);
    // An address already known keeps its allowance, so connecting again does not refill it.
    auto [entry, isNew] = addresses_.try_emplace(address);
    if (isNew) {
        entry->second.creations = {static_cast<double>(limits_.roomsPerAddress), now_()};
    }
    ++entry->second.clients;
}

void RoomDirectory::ForgetAddress(std::uint32_t address) {
    auto found = addresses_.find(address);
    // The entry outlives the address's last client while rooms created from there still exist, so
    // those rooms go on counting against clients that connect later.
    if (found != addresses_.end() && found->second.clients == 0 && found->second.roomsCreated == 0) {
        addresses_.erase(found);
    }
}

void RoomDirectory::Refill(Allowance& allowance, std::size_t burst, double perSecond, std::int64_t now) {
    // A clock that went back counts as no time passed. With a burst of 4 and 1 per second, 0.5
    // tokens become 3 after 2500 ms and stop at 4 after 10 s.
    const double elapsed = static_cast<double>(std::max<std::int64_t>(0, now - allowance.refilledAt)) / 1000.0;
    allowance.tokens = std::min(static_cast<double>(burst), allowance.tokens + elapsed * perSecond);
    allowance.refilledAt = now;
}

void RoomDirectory::RemoveClient(ClientId client, bool lost) {
    auto found = clients_.find(client);
    if (found == clients_.end()) {
        return;
    }
    // Copied out first, because the erase below invalidates the record.
    RoomId roomId = found->second.room;
    const std::uint32_t address = found->second.address;
    clients_.erase(found);
    if (auto entry = addresses_.find(address); entry != addresses_.end()) {
        --entry->second.clients;
        ForgetAddress(address);
    }
    auto room = rooms_.find(roomId);
    // A client in no room has room 0, which is not an id in rooms_, and is done here.
    if (room == rooms_.end()) {
        return;
    }
    auto& members = room->second.members;
    auto member = std::ranges::find(members, client, &Member::client);
    if (lost && room->second.playerTtlMs > 0) {
        // The member stays in the list with client 0. It still fills a place and the other players
        // are told nothing until Expire removes it.
        member->client = 0;
        member->inactiveUntil = now_() + room->second.playerTtlMs;
        Schedule(member->inactiveUntil, roomId);
        // If this was the last active player and the empty-room time-to-live is 0, the room goes
        // at once, and the kept place with it.
        CheckEmpty(room->second);
    } else {
        RemoveMember(room->second, member->actor);
    }
}

void RoomDirectory::SetNickname(ClientId client, std::string_view nickname) {
    if (auto found = clients_.find(client); found != clients_.end()) {
        found->second.nickname = nickname;
    }
}

bool RoomDirectory::Joinable(const Room& room) const {
    // Places kept for lost players count as taken.
    return room.isOpen && room.isVisible && room.members.size() < room.maxPlayers;
}

std::vector<RoomDirectory::IndexKey> RoomDirectory::KeysOf(const Room& room) const {
    // A room with two properties has three keys. Properties are set at creation and not changed
    // afterwards, so the keys built for removal are those used for insertion.
    std::vector<IndexKey> keys{{room.appVersion, false, {}, 0}};
    for (const auto& [key, value] : room.properties) {
        keys.push_back({room.appVersion, true, key, value});
    }
    return keys;
}

// Has to run after each change to the flags or the member list; it does nothing while joinability
// stays the same.
void RoomDirectory::Reindex(Room& room) {
    bool joinable = Joinable(room);
    if (joinable == room.indexed) {
        return;
    }
    for (auto& key : KeysOf(room)) {
        if (joinable) {
            index_[key].insert(room.id);
        } else if (auto bucket = index_.find(key); bucket != index_.end()) {
            bucket->second.erase(room.id);
            // Empty buckets are removed, so a missing bucket tells JoinRandom that no joinable
            // room has the value.
            if (bucket->second.empty()) {
                index_.erase(bucket);
            }
        }
    }
    room.indexed = joinable;
}

bool RoomDirectory::Matches(const Room& room, const JoinRandomRoom& request) const {
    // An expectedMaxPlayers of 0 accepts rooms of any size.
    if (request.expectedMaxPlayers != 0 && room.maxPlayers != request.expectedMaxPlayers) {
        return false;
    }
    return std::ranges::all_of(request.filter, [&](const IntProperty& wanted) {
        return std::ranges::any_of(room.properties, [&](const auto& property) {
            return property.first == wanted.key && property.second == wanted.value;
        });
    });
}

void RoomDirectory::JoinRandom(ClientId client, const JoinRandomRoom& request) {
    auto& joiner = clients_.at(client);
    if (joiner.room != 0) {
        ClientId to[] = {client};
        outbox_.Send(to, JoinFailed{RoomError::AlreadyInRoom}, true);
        return;
    }
    // The smallest bucket among the filter's values holds every candidate.
    const std::set<RoomId>* candidates = nullptr;
    // Keeps the smaller bucket: with 40 rooms for one value and 3 for another, only the 3 are
    // checked against the whole filter. A value without a bucket rules out every room.
    auto consider = [&](const IndexKey& key) {
        auto bucket = index_.find(key);
        const std::set<RoomId>* found = bucket == index_.end() ? nullptr : &bucket->second;
        if (!found || !candidates || found->size() < candidates->size()) {
            candidates = found;
        }
        return found != nullptr;
    };
    bool possible = true;
    if (request.filter.empty()) {
        possible = consider({joiner.appVersion, false, {}, 0});
    }
    for (const auto& wanted : request.filter) {
        if (!consider({joiner.appVersion, true, std::string(wanted.key), wanted.value})) {
            possible = false;
            break;
        }
    }
    if (possible && candidates) {
        for (RoomId id : *candidates) {
            Room& room = rooms_.at(id);
            if (Matches(room, request)) {
                // Entering may fill the room and take its id out of the very set being walked, so
                // the loop must not go on after it.
                Enter(room, client, false);
                return;
            }
        }
    }
    ClientId to[] = {client};
    outbox_.Send(to, JoinFailed{RoomError::NoMatchFound}, true);
}

RoomId RoomDirectory::NewRoomId() {
    // When the counter wraps round to 0, that value is skipped because it means no room; ids of
    // rooms still alive are skipped too.
    while (nextRoomId_ == 0 || rooms_.contains(nextRoomId_)) {
        ++nextRoomId_;
    }
    return nextRoomId_++;
}

void RoomDirectory::Create(ClientId client, const CreateRoom& request) {
    auto& creator = clients_.at(client);
    auto fail = [&](RoomError error) {
        ClientId to[] = {client};
        outbox_.Send(to, CreateFailed{error}, true);
    };
    if (creator.room != 0) {
        return fail(RoomError::AlreadyInRoom);
    }
    // Each pair of keys is compared once. A repeated key with two values would put the room in two
    // buckets for it and let it match either value.
    bool repeatedKey = false;
    for (std::size_t i = 0; i < request.properties.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            repeatedKey = repeatedKey || request.properties[i].key == request.properties[j].key;
        }
    }
    if (request.maxPlayers < 1 || request.maxPlayers > limits_.maxPlayers || repeatedKey ||
        request.emptyRoomTtlMs > limits_.maxTtlMs || request.playerTtlMs > limits_.maxTtlMs) {
        return fail(RoomError::InvalidRequest);
    }
    // A second, narrower bound with its own counter: under the default limits 60000 ms passes the
    // check above (300000) but is refused here (10000).
    if (request.emptyRoomTtlMs > limits_.maxEmptyRoomTtlMs) {
        ++refusals_.ttl;
        return fail(RoomError::InvalidRequest);
    }
    if (rooms_.size() >= limits_.maxRooms) {
        return fail(RoomError::ServerFull);
    }
    // What one client, or one address, may hold: past it the server is as full as it may be for it.
    Address& address = addresses_.at(creator.address);
    if (creator.roomsCreated >= limits_.roomsPerClient || address.roomsCreated >= limits_.roomsPerAddress) {
        ++refusals_.rooms;
        return fail(RoomError::ServerFull);
    }
    const std::int64_t now = now_();
    // Both allowances are refilled and tested before either is charged, so a refusal costs no
    // token. The rate matters even when rooms are short-lived: a client that creates and leaves
    // four rooms at once has room for more by count, but at 1 per second its fifth must wait for a
    // whole token.
    Refill(creator.creations, limits_.roomsPerClient, limits_.creationsPerClientSecond, now);
    Refill(address.creations, limits_.roomsPerAddress, limits_.creationsPerAddressSecond, now);
    if (creator.creations.tokens < 1 || address.creations.tokens < 1) {
        ++refusals_.rate;
        return fail(RoomError::ServerFull);
    }
    creator.creations.tokens -= 1;
    address.creations.tokens -= 1;
    // Destroy gives these two counts back; the spent tokens return only with time.
    ++creator.roomsCreated;
    ++address.roomsCreated;
    Room room;
    room.id = NewRoomId();
    room.creator = client;
    room.creatorAddress = creator.address;
    room.appVersion = creator.appVersion;
    room.maxPlayers = request.maxPlayers;
    room.isOpen = request.isOpen;
    room.isVisible = request.isVisible;
    room.emptyRoomTtlMs = request.emptyRoomTtlMs;
    room.playerTtlMs = request.playerTtlMs;
    for (const auto& property : request.properties) {
        room.properties.emplace_back(std::string(property.key), property.value);
    }
    room.lobbyProperties.assign(request.lobbyProperties.begin(), request.lobbyProperties.end());
    // The room is stored before Enter, which works on the stored object and records its id with
    // the client. References into an unordered_map stay valid when it grows.
    Room& stored = rooms_.emplace(room.id, std::move(room)).first->second;
    Enter(stored, client, true);
}

// Callers have checked that the client is in no room and that this room has a free place.
void RoomDirectory::Enter(Room& room, ClientId client, bool created) {
    auto& entering = clients_.at(client);
    entering.room = room.id;
    // Actor numbers start at 1 and are not given out again after a player leaves, so a late
    // message about an old actor cannot be taken for a newcomer.
    Member member{client, room.nextActor++, entering.nickname, 0};
    room.members.push_back(member);
    // Stops a running empty-room time. Its entry stays in deadlines_, and Expire finds -1 and
    // leaves the room alone.
    room.emptyUntil = -1;
    Reindex(room);

    RoomJoined joined;
    joined.created = created;
    joined.roomId = room.id;
    joined.actor = member.actor;
    joined.maxPlayers = room.maxPlayers;
    joined.isOpen = room.isOpen;
    joined.isVisible = room.isVisible;
    for (const auto& [key, value] : room.properties) {
        joined.properties.push_back({key, value});
    }
    joined.lobbyProperties.assign(room.lobbyProperties.begin(), room.lobbyProperties.end());
    // The list includes the newcomer itself and lost players whose places are kept.
    for (const auto& m : room.members) {
        joined.players.push_back({m.actor, m.nickname});
    }
    ClientId to[] = {client};
    outbox_.Send(to, joined, true);
    outbox_.Send(ActiveMembers(room, client), PlayerEntered{{member.actor, member.nickname}}, true);
}

bool RoomDirectory::SetFlags(ClientId client, const SetRoomFlags& request) {
    auto found = clients_.find(client);
    if (found == clients_.end() || found->second.room == 0) {
        return false;
    }
    Room& room = rooms_.at(found->second.room);
    room.isOpen = request.isOpen;
    room.isVisible = request.isVisible;
    Reindex(room);
    return true;
}

bool RoomDirectory::Leave(ClientId client) {
    auto found = clients_.find(client);
    if (found == clients_.end() || found->second.room == 0) {
        return false;
    }
    Room& room = rooms_.at(found->second.room);
    auto member = std::ranges::find(room.members, client, &Member::client);
    ClientId to[] = {client};
    outbox_.Send(to, LeftRoom{}, true);
    // A deliberate leave gives the place up at once, whatever the player time-to-live. The room
    // may be gone after this call.
    RemoveMember(room, member->actor);
    return true;
}

// The actor must be in the room, as the search result is used unchecked.
void RoomDirectory::RemoveMember(Room& room, std::uint32_t actor) {
    auto member = std::ranges::find(room.members, actor, &Member::actor);
    if (member->client != 0) {
        if (auto client = clients_.find(member->client); client != clients_.end()) {
            client->second.room = 0;
        }
    }
    room.members.erase(member);
    // Sent after the erase, so the player who left is not among the recipients.
    outbox_.Send(ActiveMembers(room), PlayerLeft{actor}, true);
    Reindex(room);
    // Comes last because it may destroy the room.
    CheckEmpty(room);
}

void RoomDirectory::CheckEmpty(Room& room) {
    bool anyActive = std::ranges::any_of(room.members, [](const Member& m) { return m.client != 0; });
    // A time already running is not started again. A room that emptied at 1000 with 5000 ms to
    // live ends at 6000, even if a kept place expires at 4000.
    if (anyActive || room.emptyUntil >= 0) {
        return;
    }
    room.emptyUntil = now_() + room.emptyRoomTtlMs;
    if (room.emptyRoomTtlMs == 0) {
        Destroy(room);
    } else {
        Schedule(room.emptyUntil, room.id);
    }
}

void RoomDirectory::Destroy(Room& room) {
    // Closing the room makes it not joinable, so Reindex removes its keys while its properties are
    // still there to build them from.
    room.isOpen = false; // out of the index
    Reindex(room);
    // The creator may have disconnected before its room ended; the address entry is still there,
    // held by its room count.
    if (auto creator = clients_.find(room.creator); room.creator != 0 && creator != clients_.end()) {
        --creator->second.roomsCreated;
    }
    if (auto address = addresses_.find(room.creatorAddress); address != addresses_.end()) {
        --address->second.roomsCreated;
        ForgetAddress(room.creatorAddress);
    }
    // Rooms are destroyed only without active players, so no client record still points to this
    // id.
    rooms_.erase(room.id);
}

std::optional<std::size_t> RoomDirectory::Relay(ClientId client, const RaiseEvent& event, bool reliable) {
    auto found = clients_.find(client);
    if (found == clients_.end() || found->second.room == 0) {
        return std::nullopt;
    }
    const Room& room = rooms_.at(found->second.room);
    auto sender = std::ranges::find(room.members, client, &Member::client);
    auto recipients = ActiveMembers(room, client);
    // Recipients learn the sender's actor number, not its client id.
    outbox_.Send(recipients, Event{sender->actor, event.code, event.payload}, reliable);
    return recipients.size();
}

RoomDirectory::Recipients RoomDirectory::ActiveMembers(const Room& room, ClientId except) const {
    Recipients active;
    for (const auto& member : room.members) {
        // Lost players have client 0 and are left out, so the default `except` of 0 excludes
        // nobody further.
        if (member.client != 0 && member.client != except) {
            active.Add(member.client);
        }
    }
    return active;
}

void RoomDirectory::Schedule(std::int64_t at, RoomId room) {
    deadlines_.emplace(at, room);
}

std::optional<std::int64_t> RoomDirectory::NextDeadline() const {
    if (deadlines_.empty()) {
        return std::nullopt;
    }
    // The entry may be stale, in which case the caller wakes up and Expire finds nothing to end.
    return deadlines_.top().first;
}

void RoomDirectory::Expire() {
    std::int64_t now = now_();
    while (!deadlines_.empty() && deadlines_.top().first <= now) {
        RoomId id = deadlines_.top().second;
        deadlines_.pop();
        auto found = rooms_.find(id);
        // The room was destroyed before this deadline came due.
        if (found == rooms_.end()) {
            continue;
        }
        Room& room = found->second;
        // Collected first, because RemoveMember erases from the list this loop walks.
        std::vector<std::uint32_t> expired;
        for (const auto& member : room.members) {
            if (member.client == 0 && member.inactiveUntil <= now) {
                expired.push_back(member.actor);
            }
        }
        for (auto actor : expired) {
            RemoveMember(room, actor);
            // RemoveMember can end in Destroy and leave `room` dangling, so the id is looked up
            // again before the reference is used.
            if (!rooms_.contains(id)) {
                break;
            }
        }
        // The entry may date from an earlier empty spell: emptied until 6000, joined at 3000, the
        // room has emptyUntil -1 at 6000 and stays. When the time has run out, places still kept
        // for lost players end with the room.
        if (rooms_.contains(id) && room.emptyUntil >= 0 && room.emptyUntil <= now) {
            Destroy(room);
        }
    }
}

} // namespace Tools::Rooms
