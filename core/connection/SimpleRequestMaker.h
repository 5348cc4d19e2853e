#pragma once

#include "core/connection/RequestParameters.h"
#include "engine/net/WWWForm.h"
#include "engine/net/WebRequest.h"
#include "engine/object/Component.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <string>

// One-shot requests, each run by its own component on a new scene object that is destroyed when
// the request ends (destroying it earlier abandons the request without a callback). A transport
// failure or an HTTP error status goes to onError with the error text; otherwise onSuccess gets
// the completed request (status, text and bytes).
class SimpleRequestMaker : public Engine::Component {
public:
    using OnSuccess = std::function<void(const Engine::WebRequestPtr& request)>;
    using OnError = std::function<void(const std::string& error)>;

    // mainUrl + requestUrl, with "?" and the encoded query when there are parameters: a POST of
    // the common form, or a plain GET when forceNoForm is set. Runs on an object named
    // "Request:" + requestUrl.
    static void MakeRequest(const std::string& mainUrl, const std::string& requestUrl,
                            const RequestParameters& parameters, OnSuccess onSuccess = {},
                            OnError onError = {}, bool forceNoForm = false);
    // A POST to mainUrl + requestUrl of the common form, one field per parameter and the field
    // "data" = fileData.
    static void MakePost(const std::string& mainUrl, const std::string& requestUrl,
                         const RequestParameters& parameters, const std::string& fileData,
                         OnSuccess onSuccess, OnError onError);
    // A POST of the form to the address. Runs on an object named "Post:" + url.
    static void MakePost(const std::string& url, const Engine::WWWForm& form, OnSuccess onSuccess = {},
                         OnError onError = {});

    // The query text of the parameters (see EncodeQuery).
    static std::string ParametersToString(const RequestParameters& parameters);

    // Start a request on this component: the common form posted to url (a GET with forceNoForm),
    // or the given form posted to url.
    void Init(const std::string& url, OnSuccess onSuccess, OnError onError, bool forceNoForm);
    void InitPost(const Engine::WWWForm& form, const std::string& url, OnSuccess onSuccess, OnError onError);

private:
    Engine::Routine Run(Engine::WebRequestPtr request, OnSuccess onSuccess, OnError onError);
};
