var Other = {};
